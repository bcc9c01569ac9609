// SPDX-License-Identifier: Apache-2.0
// The vowels counted when long phrases are split: 48 characters, the six
// ASCII vowels A E I O U Y, the non-ASCII letters of the Danish letter class,
// and the lower-case form of each.
#pragma once

#include <cstddef>

#include "lang/danish_letters.h"

namespace nlpda {

constexpr bool IsAsciiVowelCapital(char16_t c) {
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U' || c == u'Y';
}

inline constexpr char16_t kLowerCaseOffset = 0x20;

// The class by its definition; every vowel is a Latin-1 unit.
constexpr bool IsDanishVowelByRule(char16_t c) {
    if (c >= u'A' && c <= u'Z') return IsAsciiVowelCapital(c);
    if (c >= u'a' && c <= u'z') return IsAsciiVowelCapital(static_cast<char16_t>(c - kLowerCaseOffset));
    if (c >= 0xC0 && c <= 0xDF) return IsDanishLatin1Capital(c);
    if (c >= 0xE0 && c <= 0xFF) return IsDanishLatin1Capital(static_cast<char16_t>(c - kLowerCaseOffset));
    return false;
}

inline constexpr size_t kLatin1Units = 0x100;

struct Latin1VowelTable {
    bool vowel[kLatin1Units];
};

constexpr Latin1VowelTable MakeLatin1VowelTable() {
    Latin1VowelTable table{};
    for (size_t c = 0; c < kLatin1Units; ++c) table.vowel[c] = IsDanishVowelByRule(static_cast<char16_t>(c));
    return table;
}

// Made at compile time from the rule: the long-phrase split counts the vowels
// of every word's name, one table load per unit instead of a chain of ranges.
// Counted by the rule itself, the phrase step of the bench corpus took 5%
// more instructions (1% of the module's).
inline constexpr Latin1VowelTable kLatin1Vowels = MakeLatin1VowelTable();

constexpr bool IsDanishVowel(char16_t c) { return c < kLatin1Units && kLatin1Vowels.vowel[c]; }

// The vowels of a word's name; a word without "name" has none.
constexpr size_t CountDanishVowels(const char16_t *name) {
    if (name == nullptr) return 0;
    size_t vowels = 0;
    for (; *name != 0; ++name)
        if (IsDanishVowel(*name)) ++vowels;
    return vowels;
}

}  // namespace nlpda
