// SPDX-License-Identifier: Apache-2.0
// CreatePhonemeWord on arbitrary IPA text: straight into a word, and inside
// the module's word-to-phone step, whose coda marks then rewrite phone names
// of any length (a base with a long run of combining marks included).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_module.h"
#include "lang/tree_features.h"
#include "owned_tree.h"
#include "wide_text.h"

namespace {

constexpr size_t kMaxPhUnits = 4096;

Item AddTagged(Item parent, const char16_t *tag) {
    Item item = item_add_daughter(parent, nullptr);
    NLPDA_FUZZ_CHECK(item != nullptr);
    item_set_wstring(item, nlpda::kTagKey, tag);
    return item;
}

// Every phone CreatePhonemeWord makes stands in a syllable and has a name.
void CheckShape(Item word) {
    for (Item item = utt_walk_next(word, word, 1); item != nullptr; item = utt_walk_next(item, word, 1)) {
        const char16_t *tag = item_feat_wstring(item, nlpda::kTagKey);
        if (nuv_wcscmp(tag, PhoneTagName()) != 0) continue;
        Item parent = item_parent(item);
        NLPDA_FUZZ_CHECK(parent != nullptr &&
                         nuv_wcscmp(item_feat_wstring(parent, nlpda::kTagKey), SyllableTagName()) == 0);
        NLPDA_FUZZ_CHECK(item_feat_wstring(item, nlpda::kNameKey) != nullptr);
    }
}

void BuildDirectly(const char16_t *ph) {
    nlpda_fuzz::OwnedTree tree{utt_create()};
    NLPDA_FUZZ_CHECK(tree.root != nullptr);
    Item word = AddTagged(tree.root, WordTagName());
    const int result = CreatePhonemeWord(word, ph);
    NLPDA_FUZZ_CHECK(result == 0 || result == NUV_ERR_FAIL);
    CheckShape(word);
}

void BuildThroughModule(const char16_t *ph, bool named) {
    nlpda_fuzz::FuzzModule module;
    LangInterface *iface = module.iface();
    NLPDA_FUZZ_CHECK(iface != nullptr);
    nlpda_fuzz::OwnedTree tree{utt_create()};
    NLPDA_FUZZ_CHECK(tree.root != nullptr);
    item_set_wstring(tree.root, nlpda::kLangKey, nlpda::kLangTag);
    Item phoneme = AddTagged(tree.root, PhonemeTagName());
    item_set_wstring(phoneme, nlpda::kPhKey, ph);
    Item word = AddTagged(phoneme, WordTagName());
    if (named) item_set_wstring(word, nlpda::kNameKey, u"ord");
    NLPDA_FUZZ_CHECK(DA_Word2Phone(iface, tree.root) == 0);
    CheckShape(word);
    // The lexicon is never asked for a word inside phoneme markup.
    NLPDA_FUZZ_CHECK(module.lexicon().first_calls() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    const bool named = input.Byte() & 1;
    const std::u16string ph = nlpda_fuzz::IpaText(input, kMaxPhUnits);
    BuildDirectly(ph.c_str());
    BuildThroughModule(ph.c_str(), named);
    if (ph.empty()) BuildDirectly(nullptr);
    return 0;
}
