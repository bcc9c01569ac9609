// SPDX-License-Identifier: Apache-2.0
// The module's constant texts: the six character sets of the interface, in
// their stored order, and the language names (the tag, which the tree
// carries, with the tree's features). Shared read-only by every Lang.
#pragma once

#include "lang/tree_features.h"

namespace nlpda {

// ASCII punctuation in code order (32 marks), then ° ℃ ℉ — ‘ ’ “ ”.
inline constexpr char16_t kPunctChars[] =
    u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\u00B0\u2103\u2109\u2014\u2018\u2019\u201C\u201D";
inline constexpr char16_t kOpenPunctChars[] = u"\"'(+-<[`{\u2018\u201C";
inline constexpr char16_t kLongBreakChars[] = u"\n!,.;?";
inline constexpr char16_t kDigitChars[] = u"0123456789";
inline constexpr char16_t kSpaceChars[] = u" \t\r\n";
inline constexpr char16_t kCurrencyChars[] = u"$\u20AC\u00A3\u00A5";

inline constexpr char16_t kLangCode[] = u"da";

static_assert(sizeof(kPunctChars) / sizeof(char16_t) - 1 == 40);
static_assert(sizeof(kOpenPunctChars) / sizeof(char16_t) - 1 == 11);
static_assert(sizeof(kLongBreakChars) / sizeof(char16_t) - 1 == 6);
static_assert(sizeof(kDigitChars) / sizeof(char16_t) - 1 == 10);
static_assert(sizeof(kSpaceChars) / sizeof(char16_t) - 1 == 4);
static_assert(sizeof(kCurrencyChars) / sizeof(char16_t) - 1 == 4);

}  // namespace nlpda
