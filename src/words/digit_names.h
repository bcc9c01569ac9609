// SPDX-License-Identifier: Apache-2.0
// The spoken names of the ten digits, as a "digit" token is read: one row per
// digit value, each name zero-filled to five 16-bit units. The names are the
// first ten cardinal words of the number readers (numbers/number_words.h),
// written once there and widened here at compile time; the two tables stay
// apart because one is narrow UTF-8 text and this one is wide. Constant data,
// read by any thread.
#pragma once

#include <stddef.h>

#include "numbers/number_words.h"

namespace nlpda {

inline constexpr size_t kDigitNameUnits = 5;
inline constexpr size_t kDigitCount = 10;

namespace digit_names {

struct Rows {
    char16_t names[kDigitCount][kDigitNameUnits];
};

// True when every digit word is ASCII and fits a row with its terminator.
constexpr bool DigitWordsFitRows() {
    for (size_t digit = 0; digit < kDigitCount; ++digit) {
        for (size_t i = 0; i < kUnitWordWidth && UnitWords[digit][i] != '\0'; ++i) {
            if (i + 1 >= kDigitNameUnits || static_cast<unsigned char>(UnitWords[digit][i]) > 0x7F) return false;
        }
    }
    return true;
}

static_assert(kDigitCount <= kUnitWordRows && DigitWordsFitRows(), "a digit word has no wide row to fit");

// Rows 0..9 of UnitWords, each ASCII byte widened to one unit.
constexpr Rows WidenDigitWords() {
    Rows rows{};
    for (size_t digit = 0; digit < kDigitCount; ++digit) {
        for (size_t i = 0; i + 1 < kDigitNameUnits && UnitWords[digit][i] != '\0'; ++i)
            rows.names[digit][i] = static_cast<char16_t>(UnitWords[digit][i]);
    }
    return rows;
}

inline constexpr Rows kWidened = WidenDigitWords();

}  // namespace digit_names

inline constexpr const char16_t (&DigitNames)[kDigitCount][kDigitNameUnits] = digit_names::kWidened.names;

// The name of the digit c ("0".."9"), or null for any other unit: a "digit"
// token's other characters have no row and make no word.
constexpr const char16_t *DigitName(char16_t c) {
    if (c < u'0' || c > u'9') return nullptr;
    return DigitNames[c - u'0'];
}

}  // namespace nlpda
