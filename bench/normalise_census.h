// SPDX-License-Identifier: GPL-3.0-or-later
// What the normaliser made of the corpus: how many stretches each category
// read and how many of the corpus's tokens they held, and the digit strings
// still read digit by digit (by the module's "xnd" reader, or left for the
// module, which spells them), with examples. Counted outside the timing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lang.h"
#include "normalise/normalised_text.h"

namespace nlpda_bench {

inline constexpr std::size_t kDigitExamples = 10;

struct NormaliseCensus {
    std::array<std::uint64_t, nlpda_tool::normalise::kReadingCount> readings{};
    std::array<std::uint64_t, nlpda_tool::normalise::kReadingCount> tokens{};  // the module's tokens of what they read
    std::uint64_t digit_strings = 0;                                           // runs of digits in the corpus
    std::uint64_t digit_by_digit = 0;   // of them, those still read digit by digit
    std::vector<std::string> examples;  // the first kDigitExamples of those, with a little context
};

// Adds one utterance: in, and what the normaliser made of it (out, when changed).
void CountNormalised(LangInterface *iface, const nlpda_tool::SpannedText &in, bool changed,
                     const nlpda_tool::normalise::NormalisedText &out, NormaliseCensus *census);

}  // namespace nlpda_bench
