// SPDX-License-Identifier: Apache-2.0
// DA_Word2Phone with a host lexicon that lies: pronunciations of any bytes,
// over-long fields, hundreds or thousands of phones, no terminator, and
// announced lengths that are true, too short, too long, negative or huge.
// The words are plain, nameless, of another language, or inside phoneme
// markup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_module.h"
#include "lang/tree_features.h"
#include "owned_tree.h"
#include "wide_text.h"

namespace {

constexpr size_t kMaxAnswers = 16;
constexpr size_t kMaxWords = 64;
constexpr size_t kMaxNameUnits = 64;
constexpr size_t kMaxPhUnits = 300;

Item AddItem(Item parent, const char16_t *tag) {
    Item item = item_add_daughter(parent, nullptr);
    if (item != nullptr && tag != nullptr) item_set_wstring(item, nlpda::kTagKey, tag);
    return item;
}

void AddWord(nlpda_fuzz::FuzzInput &input, Item root) {
    Item parent = root;
    switch (input.Below(8)) {
        case 0:
            parent = AddItem(root, PhonemeTagName());
            if (parent != nullptr && !input.OneIn(8))
                item_set_wstring(parent, nlpda::kPhKey, nlpda_fuzz::IpaText(input, kMaxPhUnits).c_str());
            break;
        case 1:
            parent = AddItem(root, TokenTagName());
            if (parent != nullptr && input.OneIn(2)) item_set_wstring(parent, nlpda::kLangKey, u"en-GB");
            break;
        default:
            break;
    }
    Item word = AddItem(parent, WordTagName());
    if (word == nullptr) return;
    switch (input.Below(8)) {
        case 0:
            break;  // no name
        case 1:
            item_set_wstring(word, nlpda::kNameKey, u"");
            break;
        case 2:
            item_set_wstring(word, nlpda::kLangKey, u"sv-SE");
            [[fallthrough]];
        default:
            item_set_wstring(word, nlpda::kNameKey, nlpda_fuzz::WideText(input, kMaxNameUnits).c_str());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    // The words first, as they take few bytes; the answers take the rest.
    nlpda_fuzz::OwnedTree tree{utt_create()};
    NLPDA_FUZZ_CHECK(tree.root != nullptr);
    item_set_wstring(tree.root, nlpda::kLangKey, nlpda::kLangTag);
    const size_t words = 1 + input.Below(kMaxWords);
    for (size_t i = 0; i < words; ++i) AddWord(input, tree.root);

    const auto lexicon_id = static_cast<int32_t>(input.OneIn(4) ? input.Word() & 0x7FFFFFFF : 0);
    std::vector<nlpda_fuzz::PronAnswer> answers = nlpda_fuzz::PronAnswers(input, kMaxAnswers);
    nlpda_fuzz::FuzzModule module(std::move(answers), lexicon_id);
    LangInterface *iface = module.iface();
    NLPDA_FUZZ_CHECK(iface != nullptr);

    NLPDA_FUZZ_CHECK(DA_Word2Phone(iface, tree.root) == 0);
    // Asked again, the module adds to the syllables it made.
    NLPDA_FUZZ_CHECK(DA_Word2Phone(iface, tree.root) == 0);
    return 0;
}
