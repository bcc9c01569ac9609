// A literal recognised among the values one step reads, by address once seen.
#pragma once

#include <stddef.h>

#include "words/literal_text.h"

namespace nlpda {

// Answers IsLiteral(text, literal) for the texts one step reads. A tree may
// hand out one constant copy of a common value (a token "type" such as
// "text" or "punc") for every item that has it, so the address of the last
// text found equal is kept: the same address again is the same text, told by
// one compare. Any other address is compared unit by unit, as before.
// The kept address stays valid through the step because the step never sets
// the feature it was read from again (the steps that use this read "type"
// and set only other features); a tree that copies every value simply never
// hands the address out twice.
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
