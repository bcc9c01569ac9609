// SPDX-License-Identifier: Apache-2.0
// The three tree steps on arbitrary utterance trees: tokens, substitutions,
// phoneme items, breaks and words with arbitrary tags, features, nesting
// and languages, run in the host's order or in any other, with a lexicon
// that answers from the same bytes.
#include <cstddef>
#include <cstdint>

#include "failing_allocation.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_module.h"
#include "lang/tree_features.h"
#include "owned_tree.h"
#include "tree_decoder.h"

namespace {

constexpr size_t kMaxTreeOps = 2000;
constexpr size_t kMaxAnswers = 8;
constexpr size_t kMaxSteps = 6;
// The steps make fewer allocations than this on the largest trees decoded.
constexpr uint32_t kMaxFailingAllocation = 4000;

int32_t RunStep(LangInterface *iface, size_t step, Item root) {
    switch (step) {
        case 0:
            return iface->Token2Word(iface, root);
        case 1:
            return iface->Word2Phrase(iface, root);
        default:
            return iface->Word2Phone(iface, root);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    const uint8_t order = input.Byte();
    const uint8_t step_bytes[kMaxSteps] = {input.Byte(), input.Byte(), input.Byte(),
                                           input.Byte(), input.Byte(), input.Byte()};
    const unsigned long failing = nlpda_fuzz::FailingAllocationIndex(input, 8, kMaxFailingAllocation);
    // The lexicon's answers are read first, so that the tree can take the rest.
    nlpda_fuzz::FuzzModule module(nlpda_fuzz::PronAnswers(input, input.OneIn(2) ? kMaxAnswers : 1));
    LangInterface *iface = module.iface();
    NLPDA_FUZZ_CHECK(iface != nullptr);

    nlpda_fuzz::OwnedTree tree{utt_create()};
    NLPDA_FUZZ_CHECK(tree.root != nullptr);
    if (!input.OneIn(4)) item_set_wstring(tree.root, nlpda::kLangKey, nlpda::kLangTag);
    nlpda_fuzz::DecodeTree(input, tree.root, kMaxTreeOps);
    const size_t items_before = nlpda_fuzz::CountItems(tree.root);

    // One allocation of the steps may fail; the steps must go on regardless.
    const nlpda_fuzz::FailingAllocation failure(failing);
    if (order < 0xC0) {
        for (size_t step = 0; step < 3; ++step) NLPDA_FUZZ_CHECK(RunStep(iface, step, tree.root) == 0);
    } else {
        const size_t steps = 1 + order % kMaxSteps;
        for (size_t i = 0; i < steps; ++i) NLPDA_FUZZ_CHECK(RunStep(iface, step_bytes[i] % 3, tree.root) == 0);
    }
    // Null roots and interfaces are turned away.
    NLPDA_FUZZ_CHECK(DA_Token2Word(iface, nullptr) == 0 && DA_Word2Phrase(iface, nullptr) == 0 &&
                     DA_Word2Phone(iface, nullptr) == 0);
    // The steps only add: the tree they leave holds every item it had, and a
    // full walk still ends.
    NLPDA_FUZZ_CHECK(nlpda_fuzz::CountItems(tree.root) >= items_before);
    return 0;
}
