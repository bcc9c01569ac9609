// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: espeak-ng's Danish voice turning the same text into IPA
// phonemes with espeak_TextToPhonemes, clause by clause.
#pragma once

#include <cstdint>
#include <string>

namespace nlpda_bench {

struct EspeakRun {
    std::int64_t ns = 0;             // the best of the repeats
    std::uint64_t clauses = 0;       // calls of espeak_TextToPhonemes in one pass
    std::uint64_t ipa_bytes = 0;     // bytes of IPA they returned
    std::uint64_t malloc_calls = 0;  // allocation calls of one pass
};

// Starts espeak-ng (retrieval mode, Danish voice), phonemises utf8_text
// repeats times and stops it again. Throws std::runtime_error when espeak-ng
// or its Danish voice cannot be found. No other user of espeak-ng may be
// alive meanwhile.
EspeakRun RunEspeakBaseline(const std::string &utf8_text, int repeats);

}  // namespace nlpda_bench
