// SPDX-License-Identifier: GPL-3.0-or-later
// Columns of table cells: the one-pass count must give what decoding the
// repaired text and counting its units (but combining marks and low
// surrogates) gives, for well-formed and ill-formed text alike.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "output/text_width.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

std::size_t WidthOfDecodedUnits(std::string_view utf8) {
    std::u16string units;
    DecodeUtf8(RepairUtf8(utf8), &units, nullptr);
    std::size_t width = 0;
    for (const char16_t unit : units) {
        const bool combining = unit >= 0x0300 && unit <= 0x036F;
        const bool low_surrogate = unit >= 0xDC00 && unit < 0xE000;
        if (!combining && !low_surrogate) ++width;
    }
    return width;
}

struct WidthCase {
    std::string_view text;
    std::size_t width;
};

const WidthCase kCases[] = {
    {"", 0},
    {"hund", 4},
    {"(no pronunciation)", 18},
    {std::string_view("a\0b", 3), 3},
    {"blåbærgrød", 10},
    {"ˈhu\xCC\x83n", 4},       // U+0303 takes no column
    {"e\xCC\x80\xCD\xAF", 1},  // U+0300 and U+036F, the ends of the combining block
    {"\xCD\xB0", 1},           // U+0370 is past it
    {"\xCB\xBF", 1},           // U+02FF is before it
    {"\xF0\x9F\x98\x80x", 2},  // beyond U+FFFF: one column
    {"\xE2\x80\x96|", 2},      // ‖
    {"\xFF", 1},               // no sequence starts with it
    {"\x80\x80", 2},           // stray continuations: one U+FFFD each
    {"\xC3", 1},               // cut short at the end
    {"\xE2\x80", 1},           // the same, two bytes of three
    {"\xE2\x80x", 2},          // cut short before an ASCII byte
    {"\xC0\xAF", 2},           // overlong
    {"\xED\xA0\x80", 3},       // an encoded surrogate
    {"\xF4\x90\x80\x80", 4},   // past U+10FFFF
    {"\xCC", 1},               // a combining mark's lead alone
    {"\xCC\x80\xCC", 1},       // a whole mark, then its lead alone
};

TEST(DisplayWidth, CountsColumnsAsTheDecodedUnitsDo) {
    for (const WidthCase &c : kCases) {
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
        EXPECT_EQ(DisplayWidth(c.text), WidthOfDecodedUnits(c.text)) << c.text;
    }
}

TEST(DisplayWidth, AgreesWithTheDecodedUnitsOnEveryTwoByteText) {
    for (unsigned first = 0; first < 256; ++first)
        for (unsigned second = 0; second < 256; ++second) {
            const char bytes[] = {static_cast<char>(first), static_cast<char>(second)};
            const std::string_view text(bytes, sizeof bytes);
            ASSERT_EQ(DisplayWidth(text), WidthOfDecodedUnits(text)) << first << " " << second;
        }
}

// One character at a time: a blank for every run of white space between text.
std::string OneLineByCharacter(std::string_view utf8) {
    std::string line;
    bool blank = false;
    for (const char c : utf8) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

TEST(OneLine, JoinsTheRunsBetweenWhiteSpaceWithOneBlank) {
    const std::string_view cases[] = {
        "",
        " ",
        "\t\n\r\v\f ",
        "Hej",
        "  Hej  ",
        "Hej du",
        "Hej \n\t du.\n",
        "a\nb\rc\vd\fe",
        "\xC3\xA6 \xC3\xB8\xC2\xA0\xC3\xA5",
        std::string_view("a\0 b", 4),
        "x  ",
        "  y",
    };
    for (const std::string_view text : cases) EXPECT_EQ(OneLine(text), OneLineByCharacter(text)) << text;
}

TEST(PrefixWithinWidth, TakesWholeCharactersAndTheirMarks) {
    const struct {
        std::string_view text;
        std::size_t columns;
        std::size_t bytes;
    } cases[] = {
        {"hund", 2, 2},
        {"hund", 4, 4},
        {"hund", 9, 4},
        {"blåbær", 3, 4},        // å is two bytes
        {"ˈhu\xCC\x83n", 3, 6},  // the mark after u goes with it
        {"a\xCC\x80\xCC\x81"
         "b",
         1, 5},
        {"\xF0\x9F\x98\x80x", 1, 4},
        {"\xFF\xFEx", 2, 2},  // each ill-formed byte is a column, as DisplayWidth has it
        {"", 3, 0},
        {"hund", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PrefixWithinWidth(c.text, c.columns), c.bytes) << c.text << " in " << c.columns;
        EXPECT_LE(DisplayWidth(c.text.substr(0, PrefixWithinWidth(c.text, c.columns))), c.columns) << c.text;
    }
}

}  // namespace
}  // namespace nlpda_tool
