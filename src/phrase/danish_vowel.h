// The vowels counted when long phrases are split: 48 characters, the six
// ASCII vowels A E I O U Y, the non-ASCII letters of the Danish letter class,
// and the lower-case form of each.
#pragma once

#include "lang/danish_letters.h"

namespace nlpda {

constexpr bool IsAsciiVowelCapital(char16_t c) {
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U' || c == u'Y';
}

inline constexpr char16_t kLowerCaseOffset = 0x20;

constexpr bool IsDanishVowel(char16_t c) {
    if (c >= u'A' && c <= u'Z') return IsAsciiVowelCapital(c);
    if (c >= u'a' && c <= u'z') return IsAsciiVowelCapital(static_cast<char16_t>(c - kLowerCaseOffset));
    if (c >= 0xC0 && c <= 0xDF) return IsDanishLatin1Capital(c);
    if (c >= 0xE0 && c <= 0xFF) return IsDanishLatin1Capital(static_cast<char16_t>(c - kLowerCaseOffset));
    return false;
}

}  // namespace nlpda
