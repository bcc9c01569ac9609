// The request LangCreate makes when it opens the host's lexicon: the two
// values are the host's own, handed on unchanged.
#pragma once

#include <cstdint>

namespace nlpda {

inline constexpr int32_t kOpenLexiconArg2 = 18;
inline constexpr int32_t kOpenLexiconArg3 = 1801;

}  // namespace nlpda
