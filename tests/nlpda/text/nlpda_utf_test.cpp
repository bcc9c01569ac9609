// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 -> UTF-8 encoding, checked against the bytes of each code point
// written out, across the lengths where the encoder appends what it gathered.
#include <gtest/gtest.h>

#include <string>

#include "text/utf.h"

namespace {

// The UTF-8 of the code points the cases use, written out.
constexpr char kAe[] = "\xC3\xA6";                    // U+00E6
constexpr char kStressMark[] = "\xCB\x88";            // U+02C8
constexpr char kDoubleBar[] = "\xE2\x80\x96";         // U+2016
constexpr char kGrin[] = "\xF0\x9F\x98\x80";          // U+1F600
constexpr char kReplacement[] = "\xEF\xBF\xBD";       // U+FFFD
constexpr char kDeseretLongI[] = "\xF0\x90\x90\x80";  // U+10400

struct Piece {
    std::u16string units;
    std::string utf8;
};

// One of each kind of unit: ASCII, two and three bytes, a pair, and lone
// surrogates, which become U+FFFD.
const Piece kPieces[] = {
    {u"a", "a"},
    {u"\u00e6", kAe},
    {u"\u02c8", kStressMark},
    {u"\u2016", kDoubleBar},
    {u"\U0001F600", kGrin},
    {std::u16string(1, char16_t{0xD800}), kReplacement},
    {std::u16string(1, char16_t{0xDC00}), kReplacement},
};

TEST(EncodeUtf8, RunsOfEveryKindOfUnitAtEveryLengthUpToSeveralBuffers) {
    for (const Piece &piece : kPieces) {
        for (const Piece &lead : kPieces) {
            if (lead.units[0] == 0xD800 && piece.units[0] == 0xDC00) continue;  // the two make a pair
            std::u16string units = lead.units;
            std::string expected = lead.utf8;
            for (int count = 0; count < 70; ++count) {
                ASSERT_EQ(nlpda_tool::EncodeUtf8(units), expected) << count;
                std::string appended = "x";
                nlpda_tool::AppendUtf8(units.c_str(), &appended);
                ASSERT_EQ(appended, "x" + expected) << count;
                units += piece.units;
                expected += piece.utf8;
            }
        }
    }
}

TEST(EncodeUtf8, AHighSurrogateAtTheEndOrBeforeAnotherIsReplaced) {
    const std::u16string units = {char16_t{0xD800}, char16_t{0xD801}, char16_t{0xDC00}, char16_t{0xD802}};
    EXPECT_EQ(nlpda_tool::EncodeUtf8(units), std::string(kReplacement) + kDeseretLongI + kReplacement);
}

TEST(EncodeUtf8, NullAndEmptyGiveNothingAndAnEmbeddedZeroIsKept) {
    std::string out = "k";
    nlpda_tool::AppendUtf8(nullptr, &out);
    nlpda_tool::AppendUtf8(u"", &out);
    EXPECT_EQ(out, "k");
    EXPECT_EQ(nlpda_tool::EncodeUtf8(std::u16string_view(u"a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
