// The classes of the Latin-1 characters (U+0000-U+00FF) in the module's own
// character sets and in the Danish letter class, as one table made at
// compile time from the constant sets themselves.
#pragma once

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"

namespace nlpda {

enum Latin1ClassBit : uint8_t {
    kLetterClass = 1U << 0,
    kDigitClass = 1U << 1,
    kPunctClass = 1U << 2,
    kCurrencyClass = 1U << 3,
    kSpaceClass = 1U << 4,
    kOpenPunctClass = 1U << 5,
};

// The classes a chunk may hold: letters, digits, punctuation, currency, space.
inline constexpr uint8_t kKnownClasses = kLetterClass | kDigitClass | kPunctClass | kCurrencyClass | kSpaceClass;

// The first unit past Latin-1; the table covers the units below it.
inline constexpr char16_t kLatin1End = 0x100;

struct Latin1ClassTable {
    uint8_t bits[kLatin1End];
};

// Gives bit to every Latin-1 member of set; members above Latin-1 are left
// to the set's own text.
constexpr void MarkLatin1Members(Latin1ClassTable &table, const char16_t *set, uint8_t bit) {
    for (; *set != 0; ++set)
        if (*set < kLatin1End) table.bits[*set] = static_cast<uint8_t>(table.bits[*set] | bit);
}

constexpr Latin1ClassTable MakeLatin1Classes() {
    Latin1ClassTable table{};
    for (char16_t c = 0; c < kLatin1End; ++c)
        if (IsDanishLetter(c)) table.bits[c] = kLetterClass;
    MarkLatin1Members(table, kDigitChars, kDigitClass);
    MarkLatin1Members(table, kPunctChars, kPunctClass);
    MarkLatin1Members(table, kCurrencyChars, kCurrencyClass);
    MarkLatin1Members(table, kSpaceChars, kSpaceClass);
    MarkLatin1Members(table, kOpenPunctChars, kOpenPunctClass);
    return table;
}

// The class bits of every Latin-1 character in the module's own sets.
inline constexpr Latin1ClassTable kLatin1Classes = MakeLatin1Classes();

}  // namespace nlpda
