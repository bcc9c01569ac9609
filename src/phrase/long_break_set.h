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

// The members of set below kLowBitCount as bits; bit 0 stays clear, as the
// terminator is no member.
constexpr uint64_t LowBitsOf(const char16_t *set) {
    uint64_t bits = 0;
    if (set == nullptr) return bits;
    for (; *set != 0; ++set)
        if (*set < kLowBitCount) bits |= uint64_t{1} << *set;
    return bits;
}

inline constexpr uint64_t kModuleLongBreakLowBits = LowBitsOf(kLongBreakChars);

// The set's members below U+0040 as the bits of one word, made once per
// walk: the rule asks about the first character of every punctuation mark
// that gives a delay, and the common marks (. , ! ? ; : and the line feed)
// lie there, so such a question is one bit test instead of a scan of the
// set. Any other character is asked of the set itself.
// The interface the module makes holds the module's own set, whose bits are
// made at compile time; any other set is read once per walk.
class LongBreakSet {
  public:
    explicit constexpr LongBreakSet(const char16_t *set)
        : set_(set), low_bits_(set == kLongBreakChars ? kModuleLongBreakLowBits : LowBitsOf(set)) {}

    // Gives IsMemberOf(set, c) for the set it was made from.
    constexpr bool Holds(char16_t c) const {
        if (c < kLowBitCount) return (low_bits_ >> c & 1U) != 0;
        return IsMemberOf(set_, c);
    }

  private:
    const char16_t *set_;
    uint64_t low_bits_;
};

static_assert(LongBreakSet(u".,").Holds(u',') && !LongBreakSet(u".,").Holds(u';') && !LongBreakSet(u".,").Holds(0));
static_assert(!LongBreakSet(nullptr).Holds(u'.') && !LongBreakSet(u"").Holds(u'.'));
static_assert(LongBreakSet(u"\u3002.").Holds(u'\u3002') && !LongBreakSet(u".").Holds(u'\u3002'));
static_assert(LongBreakSet(kLongBreakChars).Holds(u'\n') && LongBreakSet(kLongBreakChars).Holds(u'?') &&
              !LongBreakSet(kLongBreakChars).Holds(u':'));
static_assert(LongBreakSet(u"?@a").Holds(u'@') && LongBreakSet(u"?@a").Holds(u'a') && !LongBreakSet(u"?").Holds(u'@'));

}  // namespace nlpda
