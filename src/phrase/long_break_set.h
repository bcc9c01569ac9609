// The long break characters as the punctuation rule asks about them.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "lang/charsets.h"

namespace nlpda {

// The answer of nuv_wcschr(set, c) != nullptr (the terminator is no member, a
// null set holds nothing), asked here: the set is a few characters, shorter
// to scan than the call into the library is to make.
constexpr bool IsMemberOf(const char16_t *set, char16_t c) {
    if (set == nullptr || c == 0) return false;
    for (; *set != 0; ++set)
        if (*set == c) return true;
    return false;
}

inline constexpr char16_t kLowBitCount = 64;

constexpr uint64_t LowBitOf(char16_t c) { return c < kLowBitCount ? uint64_t{1} << c : 0; }

// The members of set (null allowed) below kLowBitCount as bits; bit 0 stays
// clear, as the terminator is no member.
inline uint64_t LowBitsOfSet(const char16_t *set) {
    uint64_t bits = 0;
    if (set == nullptr) return bits;
    for (; *set != 0; ++set) bits |= LowBitOf(*set);
    return bits;
}

// As LowBitsOfSet, for a set the module knows at compile time.
template <size_t N>
constexpr uint64_t LowBitsOfLiteral(const char16_t (&set)[N]) {
    uint64_t bits = 0;
    for (size_t i = 0; i + 1 < N; ++i) bits |= LowBitOf(set[i]);
    return bits;
}

inline constexpr uint64_t kModuleLongBreakLowBits = LowBitsOfLiteral(kLongBreakChars);
static_assert(kModuleLongBreakLowBits == (LowBitOf(u'\n') | LowBitOf(u'!') | LowBitOf(u',') | LowBitOf(u'.') |
                                          LowBitOf(u';') | LowBitOf(u'?')));

// The set's members below U+0040 as the bits of one word, made once per
// walk: the rule asks about the first character of every punctuation mark
// that gives a delay, and the common marks (. , ! ? ; : and the line feed)
// lie there, so such a question is one bit test instead of a scan of the
// set. Any other character is asked of the set itself. The interface the
// module makes holds the module's own set, whose bits are made at compile
// time; any other set is read once per walk.
class LongBreakSet {
  public:
    explicit LongBreakSet(const char16_t *set)
        : set_(set), low_bits_(set == kLongBreakChars ? kModuleLongBreakLowBits : LowBitsOfSet(set)) {}

    // Gives IsMemberOf(set, c) for the set it was made from.
    bool Holds(char16_t c) const {
        if (c < kLowBitCount) return (low_bits_ >> c & 1U) != 0;
        return IsMemberOf(set_, c);
    }

  private:
    const char16_t *set_;
    uint64_t low_bits_;
};

}  // namespace nlpda
