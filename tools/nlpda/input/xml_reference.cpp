// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/xml_reference.h"

#include <array>

namespace nlpda_tool {
namespace {

constexpr char kReferenceStart = '&';
constexpr char kReferenceEnd = ';';
constexpr std::string_view kCharacterReferenceStart = "&#";
struct Entity {
    std::string_view reference;
    char32_t character;
};
// Each reference is stored whole, from ampersand to semicolon, so a prefix match is already a
// complete match and its size is the length to skip.
constexpr std::array<Entity, 5> kEntityReferences = {
    {{"&lt;", U'<'}, {"&gt;", U'>'}, {"&amp;", U'&'}, {"&apos;", U'\''}, {"&quot;", U'"'}}};
// Counts the bytes before the semicolon. "&#x10FFFF" and "&#1114111" both take 9, which leaves
// room for three leading zeros; a longer run of digits is not taken as a reference.
constexpr std::size_t kLongestCharacterReference = 12;  // &#x10FFFF; and some leading zeros
// One past the last code point, so IsXmlCharacter refuses it like any other disallowed character.
constexpr char32_t kBeyondUnicode = 0x110000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The ranges of XML 1.0's Char beside tab, line feed and carriage return:
// below the surrogates, between them and the two noncharacters U+FFFE and
// U+FFFF, and above the Basic Multilingual Plane.
constexpr char32_t kFirstBelowSurrogates = 0x20;
constexpr char32_t kLastBelowSurrogates = 0xD7FF;
constexpr char32_t kFirstAboveSurrogates = 0xE000;
constexpr char32_t kLastAboveSurrogates = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Takes only characters that IsHexDigit accepts; anything else would give a meaningless number.
char32_t DigitValue(char c) {
    if (IsDecimalDigit(c)) return static_cast<char32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<char32_t>(c - 'a' + 10);
    return static_cast<char32_t>(c - 'A' + 10);
}

bool IsHexReference(std::string_view rest) {
    const std::size_t first = kCharacterReferenceStart.size();
    return rest.size() > first && (rest[first] == 'x' || rest[first] == 'X');
}

}  // namespace

std::size_t ReferenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != kReferenceStart) return 0;
    const std::string_view rest = text.substr(at);
    for (const Entity &entity : kEntityReferences)
        if (rest.starts_with(entity.reference)) return entity.reference.size();
    if (!rest.starts_with(kCharacterReferenceStart)) return 0;
    const bool hex = IsHexReference(rest);
    // Index of the first digit: 2 in "&#65;", 3 in "&#x41;".
    const std::size_t digits = kCharacterReferenceStart.size() + (hex ? 1 : 0);
    std::size_t end = digits;
    while (end < rest.size() && end < kLongestCharacterReference &&
           (hex ? IsHexDigit(rest[end]) : IsDecimalDigit(rest[end])))
        ++end;
    // No digits ("&#;"), text that ends before the semicolon, and a foreign character among the
    // digits ("&#12a;") all count as no reference.
    if (end == digits || end >= rest.size() || rest[end] != kReferenceEnd) return 0;
    return end + 1;
}

char32_t ReferencedCharacter(std::string_view text, std::size_t at) {
    // Where no reference starts, this view is empty and the result is 0, the same as for "&#0;",
    // so check ReferenceLength first.
    const std::string_view rest = text.substr(at, ReferenceLength(text, at));
    for (const Entity &entity : kEntityReferences)
        if (rest == entity.reference) return entity.character;
    const bool hex = IsHexReference(rest);
    const char32_t base = hex ? 16 : 10;
    char32_t value = 0;
    // The bound leaves out the closing semicolon. "&#x41;" gives 4, then 4 * 16 + 1 = 65, which is
    // 'A'.
    for (std::size_t digit = kCharacterReferenceStart.size() + (hex ? 1 : 0); digit + 1 < rest.size(); ++digit) {
        value = value * base + DigitValue(rest[digit]);
        // Testing after each digit keeps value at or below 0x10FFFF before the next
        // multiplication, so it cannot overflow 32 bits.
        if (value > kLastCodePoint) return kBeyondUnicode;
    }
    return value;
}

// ReferencedCharacter does not filter its result: "&#xD800;" comes back as 0xD800 and is refused
// only here.
bool IsXmlCharacter(char32_t c) {
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= kFirstBelowSurrogates && c <= kLastBelowSurrogates) ||
           (c >= kFirstAboveSurrogates && c <= kLastAboveSurrogates) ||
           (c >= kFirstSupplementary && c <= kLastCodePoint);
}

}  // namespace nlpda_tool
