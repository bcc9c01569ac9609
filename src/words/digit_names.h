// The spoken names of the ten digits, as a "digit" token is read: one row per
// digit value, each name zero-filled to five units.
#pragma once

#include <stddef.h>

namespace nlpda {

inline constexpr size_t kDigitNameUnits = 5;
inline constexpr size_t kDigitCount = 10;

inline constexpr char16_t DigitNames[kDigitCount][kDigitNameUnits] = {
    u"nul", u"en", u"to", u"tre", u"fire", u"fem", u"seks", u"syv", u"otte", u"ni",
};

// The name of the digit c ("0".."9"), or null for any other unit: a "digit"
// token's other characters have no row and make no word.
constexpr const char16_t *DigitName(char16_t c) {
    if (c < u'0' || c > u'9') return nullptr;
    return DigitNames[c - u'0'];
}

}  // namespace nlpda
