// SPDX-License-Identifier: GPL-3.0-or-later
// XML's references and characters: which references there are, what they
// stand for, and which characters XML 1.0 allows at all.
#include <gtest/gtest.h>

#include <string_view>

#include "input/xml_reference.h"

namespace nlpda_tool {
namespace {

TEST(XmlReference, FindsReferencesAndTheCharacterEachStandsFor) {
    const struct {
        std::string_view text;
        std::size_t length;  // 0: no reference
        char32_t character;
    } cases[] = {
        {"&lt;", 4, U'<'},
        {"&amp;x", 5, U'&'},
        {"&quot;", 6, U'"'},
        {"&apos;", 6, U'\''},
        {"&gt;", 4, U'>'},
        {"&#65;", 5, U'A'},
        {"&#x41;", 6, U'A'},
        {"&#X2a;", 6, U'*'},
        {"&#0000065;", 10, U'A'},
        {"&#0;", 4, 0},
        {"&#xD800;", 8, 0xD800},
        {"&#x10FFFF;", 10, 0x10FFFF},
        {"&#x110000;", 10, 0x110000},
        {"&#1114112;", 10, 0x110000},
        {"&#xFFFFFFFF;", 12, 0x110000},  // no character, however many digits it has
        {"&#x00FFFFFFFF;", 0, 0},        // longer than any reference the host reads
        {"&#;", 0, 0},
        {"&#x;", 0, 0},
        {"&bogus;", 0, 0},
        {"&#65", 0, 0},
        {"&", 0, 0},
        {"a", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReferenceLength(c.text, 0), c.length) << c.text;
        if (c.length > 0) {
            EXPECT_EQ(ReferencedCharacter(c.text, 0), c.character) << c.text;
        }
    }
}

TEST(XmlReference, AllowsExactlyTheCharactersOfXml) {
    for (const char32_t allowed : {U'\t', U'\n', U'\r', U' ', U'a', char32_t{0xD7FF}, char32_t{0xE000},
                                   char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x10FFFF}})
        EXPECT_TRUE(IsXmlCharacter(allowed)) << std::hex << static_cast<unsigned>(allowed);
    for (const char32_t refused :
         {char32_t{0}, char32_t{1}, char32_t{0x8}, char32_t{0xB}, char32_t{0x1F}, char32_t{0xD800}, char32_t{0xDFFF},
          char32_t{0xFFFE}, char32_t{0xFFFF}, char32_t{0x110000}})
        EXPECT_FALSE(IsXmlCharacter(refused)) << std::hex << static_cast<unsigned>(refused);
}

}  // namespace
}  // namespace nlpda_tool
