// SPDX-License-Identifier: Apache-2.0
// The constant character sets and texts that every interface points to,
// checked against their listings character by character.
#include <gtest/gtest.h>

#include <string>

#include "lang/charsets.h"

namespace {

// Pins the constants of lang/charsets.h to listings written out here, so that a mark added,
// dropped or moved fails a test. Strings are compared whole, order included, and one test ties the
// sets to one another by membership. Range builds the runs of consecutive ASCII marks that the
// first test joins.
std::u16string Range(char16_t first, char16_t last) {
    std::u16string s;
    // The counter is wider than char16_t, so a range ending at 0xFFFF would still end instead of
    // wrapping to 0.
    for (char32_t c = first; c <= last; ++c) s += static_cast<char16_t>(c);
    return s;
}

TEST(CharacterSets, PunctuationIsAsciiMarksInCodeOrderThenEight) {
    // The runs hold 15, 7, 6 and 4 marks, 32 in all; the eight listed after them make 40.
    const std::u16string expected = Range(0x21, 0x2F) + Range(0x3A, 0x40) + Range(0x5B, 0x60) + Range(0x7B, 0x7E) +
                                    u"\u00B0\u2103\u2109\u2014\u2018\u2019\u201C\u201D";
    EXPECT_EQ(std::u16string(nlpda::kPunctChars), expected);
    EXPECT_EQ(expected.size(), 40u);
}

TEST(CharacterSets, TheOtherFiveInTheirStoredOrder) {
    EXPECT_EQ(std::u16string(nlpda::kOpenPunctChars),
              std::u16string({0x22, 0x27, 0x28, 0x2B, 0x2D, 0x3C, 0x5B, 0x60, 0x7B, 0x2018, 0x201C}));
    EXPECT_EQ(std::u16string(nlpda::kLongBreakChars), std::u16string({0x0A, '!', ',', '.', ';', '?'}));
    EXPECT_EQ(std::u16string(nlpda::kDigitChars), u"0123456789");
    EXPECT_EQ(std::u16string(nlpda::kSpaceChars), std::u16string({0x20, 0x09, 0x0D, 0x0A}));
    EXPECT_EQ(std::u16string(nlpda::kCurrencyChars), std::u16string({0x24, 0x20AC, 0x00A3, 0x00A5}));
}

TEST(CharacterSets, OpeningMarksArePunctuationAndDollarIsBoth) {
    const std::u16string punct = nlpda::kPunctChars;
    for (char16_t c : std::u16string(nlpda::kOpenPunctChars))
        EXPECT_NE(punct.find(c), std::u16string::npos) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_NE(punct.find(u'$'), std::u16string::npos);
    EXPECT_NE(std::u16string(nlpda::kCurrencyChars).find(u'$'), std::u16string::npos);
}

TEST(CharacterSets, LanguageNames) {
    EXPECT_EQ(std::u16string(nlpda::kLangCode), u"da");
    EXPECT_EQ(std::u16string(nlpda::kLangTag), u"da-DK");
    EXPECT_EQ(std::string(nlpda::kNarrowLangTag), "da-DK");
}

}  // namespace
