// Pass 3: each phoneme item of the module's language speaks its written form.
#include "host/tree.h"
#include "words/word_passes.h"

namespace nlpda {
namespace {

bool IsPhonemeWithText(const LangInterface *iface, Item item, const char16_t *phoneme_tag) {
    if (!HasTag(item, phoneme_tag) || !InModuleLanguage(iface, item)) return false;
    Item daughter = item_daughter(item);
    return daughter != nullptr && !item_feat_present(daughter, kTagKey);
}

}  // namespace

void MakePhonemeWords(const LangInterface *iface, Item root) {
    const char16_t *phoneme_tag = PhonemeTagName();
    for (Item item = utt_walk_next(root, root, 1); item != nullptr; item = utt_walk_next(item, root, 1)) {
        if (IsPhonemeWithText(iface, item, phoneme_tag)) MakeWord(item, FirstDaughterText(item));
    }
}

}  // namespace nlpda
