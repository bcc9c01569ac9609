// SPDX-License-Identifier: Apache-2.0
#include "wide_text.h"

#include <cstdint>

namespace nlpda_fuzz {
namespace {

// Characters on both sides of every class boundary the module draws.
constexpr char16_t kTextUnits[] =
    u"aeiouybdfghjklmnprstvAEIOUYBDKNSTcqwxzCQWXZ"
    u"\u00C6\u00D8\u00C5\u00E6\u00F8\u00E5\u00C0\u00C1\u00C2\u00C8\u00C9\u00CA\u00CC\u00CD\u00CE"
    u"\u00D2\u00D3\u00D4\u00D9\u00DA\u00DB\u00E0\u00E9\u00FB"
    u"\u00C3\u00C4\u00C7\u00CB\u00CF\u00D1\u00D5\u00D6\u00DC\u00DD\u00DF\u00FF\u00E4\u00F6\u00FC\u00E7"
    u"0123456789"
    u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"
    u"\u00B0\u2103\u2109\u2014\u2018\u2019\u201C\u201D\u20AC\u00A3\u00A5"
    u" \t\r\n\u000B\u000C\u00A0\u2028"
    u"\u00BD\u00A7\u00A9\u4E2D\u6587\u0430\u03B1"
    u"\xD800\xDC00\xDBFF\xDFFF\uFFFD\uFEFF"
    u"\u0259\u02C0\u02D0\u02C8\u031A\u0325\u0301";

constexpr char16_t kIpaUnits[] =
    u"aeiouy\u00E6\u00F8\u0251\u0252\u0254\u0259\u025B\u026A\u028A\u028C\u0250\u0153\u0276\u025C"
    u"lmn\u014B\u0281\u0280sfhvjwbdgptk\u00F0\u0263\u0255\u0283\u0292r\u027E\u0278#"
    u"\u02D0\u02D1\u02C0\u02C8\u02CC\u02B0\u02B7\u02B2\u02E0\u02FF\u02B0"
    u"\u0300\u0301\u0303\u0308\u030A\u031A\u0325\u0329\u032F\u0339\u0361\u036F"
    u". \t\n-|_"
    u"\xD800\xDC00\u4E2D";

// The 1 taken off is the literal's closing zero.
constexpr size_t kTextUnitCount = sizeof(kTextUnits) / sizeof(char16_t) - 1;
constexpr size_t kIpaUnitCount = sizeof(kIpaUnits) / sizeof(char16_t) - 1;
// A byte at or above this reads the next two bytes as a raw unit.
constexpr uint8_t kRawUnitByte = 0xF0;

// Taking the table by reference lets kCount be deduced, closing zero included; a plain pointer
// would lose the size.
template <size_t kCount>
std::u16string TextFrom(FuzzInput &input, size_t max_units, const char16_t (&units)[kCount]) {
    constexpr size_t table_size = kCount - 1;
    std::u16string out;
    size_t length = input.Unit();
    // Longer lengths are cut, not wrapped: 5000 with a limit of 3000 gives 3000.
    if (length > max_units) length = max_units;
    // The text ends early when the bytes run out.
    while (out.size() < length && !input.empty()) {
        const uint8_t byte = input.Byte();
        // Byte 2 picks 'i' from either table, while 0xF0 and up read a raw unit. Only 240 byte
        // values reach the table, so entries past the first 240 would never be drawn.
        out.push_back(byte >= kRawUnitByte ? static_cast<char16_t>(input.Unit()) : units[byte % table_size]);
    }
    return out;
}

}  // namespace

// Stops the build if an edit cuts a table short.
static_assert(kTextUnitCount > 100 && kIpaUnitCount > 50);

std::u16string WideText(FuzzInput &input, size_t max_units) { return TextFrom(input, max_units, kTextUnits); }

std::u16string IpaText(FuzzInput &input, size_t max_units) { return TextFrom(input, max_units, kIpaUnits); }

}  // namespace nlpda_fuzz
