// SPDX-License-Identifier: Apache-2.0
// Pass 3: each phoneme item of the module's language speaks its written form.
#include "host/module_language.h"
#include "host/tree.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

// A phoneme item of the module's language whose first daughter is text.
bool IsPhonemeWithText(const ModuleLanguage &language, Item phoneme) {
    if (!language.Holds(phoneme)) return false;
    Item daughter = item_daughter(phoneme);
    return daughter != nullptr && !item_feat_present(daughter, kTagKey);
}

}  // namespace

// The tree hands out the next phoneme item in document order, passing over
// the other items itself.
void MakePhonemeWords(const LangInterface *iface, Item root, Item first_phoneme) {
    if (first_phoneme == nullptr) return;
    const char16_t *phoneme_tag = PhonemeTagName();
    const ModuleLanguage language(iface, root);
    for (Item phoneme = first_phoneme; phoneme != nullptr; phoneme = utt_walk_next_tag(phoneme, root, 1, phoneme_tag)) {
        if (IsPhonemeWithText(language, phoneme)) MakeWord(phoneme, FirstDaughterText(phoneme));
    }
}

}  // namespace nlpda
