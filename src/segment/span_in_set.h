// Membership of a character in one of the interface's character sets.
#pragma once

#include <cstdint>

namespace nlpda {

// True when c stands in set. A null set holds nothing and the terminator
// stands in no set.
bool InSet(const char16_t *set, char16_t c);

// The count of leading characters of text that stand in set, stopping at the
// first that does not or at the terminator. 0 for a null or empty text or set.
int32_t SpanInSet(const char16_t *text, const char16_t *set);

}  // namespace nlpda
