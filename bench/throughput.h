// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus runs: words per second for each part of the front end over a
// whole corpus, cut into utterances as nlpda -f cuts plain text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "corpus.h"
#include "counters.h"
#include "front_end.h"
#include "normalise_census.h"

namespace nlpda_bench {

// What the trees held after the three steps (counted outside the timing).
struct TreeCensus {
    std::uint64_t utterances = 0;
    std::uint64_t tokens = 0;
    std::uint64_t words = 0;
    std::uint64_t unpronounced_words = 0;  // Danish words that got no syllable
    std::uint64_t syllables = 0;
    std::uint64_t phones = 0;
};

struct Throughput {
    std::uint64_t segmented_tokens = 0;  // GetToken calls of one segmentation pass
    TreeCensus census;
    Cost segmentation;   // GetLegalLen and GetToken over the wide text
    Cost normalise;      // the normaliser alone, over the corpus's utterances
    Cost tree_building;  // sentence splitting, UTF-8 decoding, normalisation and token trees
    Cost token2word;
    Cost word2phrase;
    Cost word2phone;
    Cost release;                      // utt_free of the trees and the host's records
    Cost whole;                        // everything, one utterance at a time, normalised as nlpda does
    Cost whole_without_normalisation;  // the same with --no-normalise
    NormaliseCensus normalised;
};

// Runs every pass repeats times and keeps the best time of each; utterances
// are taken batch at a time for the per-step passes.
Throughput RunThroughput(const Corpus &corpus, const FrontEnd &front_end, int repeats, std::size_t batch);

// GetLegalLen and GetToken over the text as the host's tree builder calls
// them; the number of tokens cut.
std::uint64_t SegmentText(LangInterface *iface, const std::u16string &text);

// Adds what the tree under root holds to census.
void CountTree(Item root, TreeCensus *census);

}  // namespace nlpda_bench
