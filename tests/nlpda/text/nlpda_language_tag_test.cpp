// SPDX-License-Identifier: GPL-3.0-or-later
// What the host takes for Danish: a tag whose primary subtag is "da" in any
// case, in UTF-16 and UTF-8 alike; the module itself compares "da-DK" exactly.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/language_tag.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

TEST(LanguageTag, DanishIsThePrimarySubtagDaInAnyCase) {
    const struct {
        const char *tag;
        bool danish;
    } cases[] = {
        {"da", true},           {"DA", true},         {"dA", true},     {"da-DK", true},  {"DA-dk", true},
        {"da-DK-x-test", true}, {"da-Latn-DK", true}, {"da-", true},    {"", false},      {"d", false},
        {"dan", false},         {"da_DK", false},     {"daDK", false},  {"en-DK", false}, {"x-da", false},
        {" da", false},         {"sv", false},        {"de-DK", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IsDanishTag(std::string_view(c.tag)), c.danish) << '"' << c.tag << '"';
        std::u16string wide;
        ASSERT_TRUE(DecodeUtf8(c.tag, &wide, nullptr));
        EXPECT_EQ(IsDanishTag(std::u16string_view(wide)), c.danish) << '"' << c.tag << "\" as UTF-16";
    }
}

TEST(LanguageTag, TheModulesOwnTagIsDanish) {
    EXPECT_EQ(std::u16string_view(kDanishTag), u"da-DK");
    EXPECT_TRUE(IsDanishTag(std::u16string_view(kDanishTag)));
}

}  // namespace
}  // namespace nlpda_tool
