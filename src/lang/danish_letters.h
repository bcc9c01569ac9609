// SPDX-License-Identifier: Apache-2.0
// The letter class of the segmentation steps: exactly 88 characters, A-Z,
// a-z and the Latin-1 letters the Danish front end reads.
#pragma once

namespace nlpda {

// Upper-case Latin-1 letters of the class; each lower-case form is 0x20 above.
constexpr bool IsDanishLatin1Capital(char16_t c) {
    return (c >= 0xC0 && c <= 0xC2) || c == 0xC5 || c == 0xC6 || (c >= 0xC8 && c <= 0xCA) || (c >= 0xCC && c <= 0xCE) ||
           (c >= 0xD2 && c <= 0xD4) || (c >= 0xD8 && c <= 0xDB);
}

constexpr bool IsDanishLetter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c >= 0xC0 && c <= 0xDF) return IsDanishLatin1Capital(c);
    if (c >= 0xE0 && c <= 0xFF) return IsDanishLatin1Capital(static_cast<char16_t>(c - 0x20));
    return false;
}

}  // namespace nlpda
