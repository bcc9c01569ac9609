// SPDX-License-Identifier: Apache-2.0
// A literal recognised among the values one step reads, by address once seen.
#pragma once

#include <stddef.h>

#include "words/literal_text.h"

namespace nlpda {

// Answers IsLiteral(text, literal) for the values of one feature that one
// step reads and never sets (Token2Word reads every token's "type" and sets
// only other features). nuv_utils.h keeps a value, at its address and with
// its text, until its feature is set again or the tree is freed; so through
// the step every value read stays where it was, and a value at the address
// of one found equal is that same value. The address of the last value found
// equal is kept, and the same address again is told by one compare: a
// library that hands out one copy of a common value for every item that has
// it answers most reads that way. Any other address is compared unit by
// unit, so over a library that copies every value (which never hands an
// address out twice) each value is compared, and the answers are the same.
template <size_t N>
class RememberedLiteral {
  public:
    explicit constexpr RememberedLiteral(const char16_t (&literal)[N]) : literal_(literal) {}

    bool Matches(const char16_t *text) {
        if (text == seen_) return true;
        if (!IsLiteral(text, literal_)) return false;
        seen_ = text;
        return true;
    }

  private:
    const char16_t (&literal_)[N];
    // Starts as the literal itself, which equals the literal and is never
    // null, so the address test needs no null test of its own.
    const char16_t *seen_ = literal_;
};

// The units of a literal, its terminator included, to name a
// RememberedLiteral's type where it cannot be deduced (a member).
template <size_t N>
constexpr size_t UnitsOf(const char16_t (&)[N]) {
    return N;
}

}  // namespace nlpda
