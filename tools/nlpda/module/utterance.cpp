// SPDX-License-Identifier: GPL-3.0-or-later
#include "module/utterance.h"

#include <new>

#include "module/item_features.h"

namespace nlpda_tool {

namespace {

// Makes the roots that utterance trees grow from. A null from utt_create becomes std::bad_alloc
// here, so both makers below set the language on a root that exists, without checking.
UttPtr NewBareRoot() {
    UttPtr root(utt_create());
    if (!root) throw std::bad_alloc();
    return root;
}

}  // namespace

UttPtr NewUtteranceRoot(std::u16string_view language) {
    UttPtr root = NewBareRoot();
    SetFeature(root.get(), kLangKey, language);
    return root;
}

UttPtr NewDefaultLanguageRoot() {
    UttPtr root = NewBareRoot();
    SetTerminatedFeature(root.get(), kLangKey, kDefaultLanguage);
    return root;
}

}  // namespace nlpda_tool
