// SPDX-License-Identifier: Apache-2.0
// The classes of every UTF-16 unit in the module's own character sets and in
// the Danish letter class, as one table made at compile time from the
// constant sets themselves.
#pragma once

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"

namespace nlpda {

enum UnitClassBit : uint8_t {
    kLetterClass = 1U << 0,
    kDigitClass = 1U << 1,
    kPunctClass = 1U << 2,
    kCurrencyClass = 1U << 3,
    kSpaceClass = 1U << 4,
    kOpenPunctClass = 1U << 5,
};

// The classes a chunk may hold: letters, digits, punctuation, currency, space.
inline constexpr uint8_t kKnownClasses = kLetterClass | kDigitClass | kPunctClass | kCurrencyClass | kSpaceClass;

// The first unit past Latin-1: every Danish letter lies below it.
inline constexpr char16_t kLatin1End = 0x100;

// The number of UTF-16 units, each with an entry of its own.
inline constexpr uint32_t kUnitCount = 0x10000;

// One entry per unit, so that a class is answered by one load with no range
// test first: segmentation asks it of every character of every chunk and
// token. Only the entries of Latin-1 and of the few typographic marks are
// ever read in Danish text, so the table costs no more cache than a Latin-1
// one would.
struct UnitClassTable {
    uint8_t bits[kUnitCount];
};

// Gives bit to every member of set.
constexpr void MarkMembers(UnitClassTable &table, const char16_t *set, uint8_t bit) {
    for (; *set != 0; ++set) table.bits[*set] = static_cast<uint8_t>(table.bits[*set] | bit);
}

constexpr bool LettersAllLatin1() {
    for (uint32_t c = kLatin1End; c < kUnitCount; ++c)
        if (IsDanishLetter(static_cast<char16_t>(c))) return false;
    return true;
}

// The letters are marked over Latin-1 alone.
static_assert(LettersAllLatin1());

constexpr UnitClassTable MakeUnitClasses() {
    UnitClassTable table{};
    for (char16_t c = 0; c < kLatin1End; ++c)
        if (IsDanishLetter(c)) table.bits[c] = kLetterClass;
    MarkMembers(table, kDigitChars, kDigitClass);
    MarkMembers(table, kPunctChars, kPunctClass);
    MarkMembers(table, kCurrencyChars, kCurrencyClass);
    MarkMembers(table, kSpaceChars, kSpaceClass);
    MarkMembers(table, kOpenPunctChars, kOpenPunctClass);
    return table;
}

// The class bits of every unit in the module's own sets.
inline constexpr UnitClassTable kUnitClasses = MakeUnitClasses();

// The terminator is of no class, so a run counted from the table stops there.
static_assert(kUnitClasses.bits[0] == 0);

}  // namespace nlpda
