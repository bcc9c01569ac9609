/*
 * Makes the root item of a new utterance tree with its language set, or throws.
 */
#include "utterance.h"

#include <new>

#include "item_features.h"

namespace nlpda_tool {

UttPtr NewUtteranceRoot(std::u16string_view language) {
    UttPtr root(utt_create());
    if (!root) throw std::bad_alloc();
    SetFeature(root.get(), kLangKey, language);
    return root;
}

}  // namespace nlpda_tool
