// SPDX-License-Identifier: Apache-2.0
// The request LangCreate makes when it opens the host's lexicon.
#pragma once

#include <cstdint>

namespace nlpda {

// The host's numbers for the language and for the lexicon the module asks it
// to open: Danish, and its Danish lexicon. They are the host's own codes,
// handed on unchanged; the module relies only on a negative answer meaning
// failure.
struct LexiconRequest {
    int32_t language_number;
    int32_t lexicon_number;
};

inline constexpr LexiconRequest kDanishLexicon{.language_number = 18, .lexicon_number = 1801};

}  // namespace nlpda
