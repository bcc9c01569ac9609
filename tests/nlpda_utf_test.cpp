// UTF-16 -> UTF-8 encoding, checked against a code point at a time written
// out by hand, across the lengths where the encoder appends what it gathered.
#include <gtest/gtest.h>

#include <string>

#include "utf.h"

namespace {

// The bytes of one code point, the slow and plain way.
std::string Utf8Of(char32_t cp) {
    std::string bytes;
    if (cp < 0x80) {
        bytes += static_cast<char>(cp);
    } else if (cp < 0x800) {
        bytes += static_cast<char>(0xC0 | (cp >> 6));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        bytes += static_cast<char>(0xE0 | (cp >> 12));
        bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (cp >> 18));
        bytes += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return bytes;
}

struct Piece {
    std::u16string units;
    std::string utf8;
};

// One of each kind of unit: ASCII, two and three bytes, a pair, and lone
// surrogates, which become U+FFFD.
const Piece kPieces[] = {
    {u"a", "a"},
    {u"\u00e6", Utf8Of(0xE6)},
    {u"\u02c8", Utf8Of(0x2C8)},
    {u"\u2016", Utf8Of(0x2016)},
    {u"\U0001F600", Utf8Of(0x1F600)},
    {std::u16string(1, char16_t{0xD800}), Utf8Of(0xFFFD)},
    {std::u16string(1, char16_t{0xDC00}), Utf8Of(0xFFFD)},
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
    EXPECT_EQ(nlpda_tool::EncodeUtf8(units), Utf8Of(0xFFFD) + Utf8Of(0x10400) + Utf8Of(0xFFFD));
}

TEST(EncodeUtf8, NullAndEmptyGiveNothingAndAnEmbeddedZeroIsKept) {
    std::string out = "k";
    nlpda_tool::AppendUtf8(nullptr, &out);
    nlpda_tool::AppendUtf8(u"", &out);
    EXPECT_EQ(out, "k");
    EXPECT_EQ(nlpda_tool::EncodeUtf8(std::u16string_view(u"a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
