// SPDX-License-Identifier: Apache-2.0
// The legal-length scan: which chunk of raw text the module claims, where a
// word may start, and the counting of set members it builds on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lang/danish_letters.h"
#include "lang/nlp_da.h"
#include "segment/legal_start.h"
#include "segment/set_membership.h"
#include "segment_fixture.h"
#include "tree_fixture.h"

namespace {

using nlpda_test::TestInterface;
using nlpda_test::U16;

struct LegalLenCase {
    const char *text;  // UTF-8
    int32_t expected;
};

// Every result is relative to the module's own character sets.
constexpr LegalLenCase kLegalLenCases[] = {
    {"", 0},
    {"Hej, verden!", 12},
    {"Mødet kl. 10:30 à 200 kr.", 25},
    {"12 ab", 5},
    {"5", 1},
    {"$", 1},
    {"€5", 2},
    {"-5", 2},
    {"abcödef", 3},
    {"xü", 1},
    {"Hej (", 4},
    {"Hej (ö", 4},
    {"a((", 2},
    {"a(", 1},
    {"ok“", 2},
    {"(a", 2},
    {"‘a", 2},
    {"’a", -1},
    {"(", -1},
    {"((", -2},
    {"((a", -1},
    {"{{x", -1},
    {"(ö", -2},
    {"(€5", -1},
    {" a", -1},
    {"  ", -2},
    {",a", -1},
    {"-", -1},
    {"öabc", -1},
    {"ä", -1},
    {"a\v", 1},
    // Whitespace, control characters and other scripts.
    {"a\tb\r\nc", 6},
    {"a\x01", 1},
    {"a§b", 1},
    {"ab½", 2},
    {"a«b»", 1},
    {"Kom du 3. maj?", 14},
    {"£5 og ¥7", 8},
    // An opening mark before a digit starts a chunk; the chunk may end in a
    // closing mark but gives back only an opening one.
    {"(5)", 3},
    {"+45 ", 4},
    {"“Hej”", 5},
    {"ord -", 4},
    {"ord - (", 6},
    // An unclaimed stretch ends at the first word start, whatever it is.
    {"§§5", -2},
    {"½€", -1},
    {"ö(a", -1},
    {"öö((5", -3},
    {"\x01\x02", -2},
    {"日本 ord", -3},
};

TEST(LegalLength, EdgeCases) {
    LangInterface iface = TestInterface();
    for (const auto &c : kLegalLenCases) {
        const std::u16string text = U16(c.text);
        EXPECT_EQ(DA_GetLegalLen(&iface, text.c_str()), c.expected) << "text: «" << c.text << "»";
    }
}

TEST(LegalLength, NullInterfaceOrTextGivesZero) {
    LangInterface iface = TestInterface();
    EXPECT_EQ(DA_GetLegalLen(nullptr, u"Hej"), 0);
    EXPECT_EQ(DA_GetLegalLen(nullptr, u"(("), 0);
    EXPECT_EQ(DA_GetLegalLen(&iface, nullptr), 0);
    EXPECT_EQ(DA_GetLegalLen(&iface, u""), 0);
}

TEST(LegalLength, ReachedThroughTheInterfaceSlot) {
    LangInterface iface = TestInterface();
    EXPECT_EQ(iface.GetLegalLen(&iface, u"Hej ("), 4);
}

struct RawCase {
    const char16_t *text;
    int32_t expected;
    const char *what;
};

// Lone surrogates and surrogate pairs are code units of no class.
constexpr RawCase kSurrogateCases[] = {
    {u"a\xD800"
     u"b",
     1, "lone high surrogate ends a chunk"},
    {u"ab\xDC00", 2, "lone low surrogate ends a chunk"},
    {u"\xD800"
     u"a",
     -1, "lone high surrogate is unclaimed"},
    {u"\xDC00\xD800"
     u"5",
     -2, "reversed pair is unclaimed"},
    {u"\U0001F600"
     u"a",
     -2, "a pair counts as two units"},
    {u"a\U0001F600", 1, "a pair ends a chunk"},
};

TEST(LegalLength, SurrogatesHaveNoClass) {
    LangInterface iface = TestInterface();
    for (const auto &c : kSurrogateCases) EXPECT_EQ(DA_GetLegalLen(&iface, c.text), c.expected) << c.what;
}

// The scan reads the sets of the interface it is given, not fixed ones.
TEST(LegalLength, ReadsTheSetsOfTheInterface) {
    LangInterface no_digits = TestInterface();
    no_digits.digit_chars = u"";
    EXPECT_EQ(DA_GetLegalLen(&no_digits, u"5a"), -1);
    EXPECT_EQ(DA_GetLegalLen(&no_digits, u"a5"), 1);

    LangInterface hash_currency = TestInterface();
    hash_currency.currency_chars = u"#";
    EXPECT_EQ(DA_GetLegalLen(&hash_currency, u"#"), 1);
    EXPECT_EQ(DA_GetLegalLen(&hash_currency, u"$"), -1);

    LangInterface no_open = TestInterface();
    no_open.open_punct_chars = u"";
    EXPECT_EQ(DA_GetLegalLen(&no_open, u"(a"), -1);
    EXPECT_EQ(DA_GetLegalLen(&no_open, u"Hej ("), 5);

    LangInterface null_sets = TestInterface();
    null_sets.punct_chars = nullptr;
    null_sets.space_chars = nullptr;
    EXPECT_EQ(DA_GetLegalLen(&null_sets, u"ab cd"), 2);
    EXPECT_EQ(DA_GetLegalLen(&null_sets, u"a,b"), 1);
}

// A chunk is reported whole however long the text is.
TEST(LegalLength, LongTexts) {
    LangInterface iface = TestInterface();
    std::u16string claimed(100000, u'a');
    EXPECT_EQ(DA_GetLegalLen(&iface, claimed.c_str()), 100000);
    std::u16string unclaimed(100000, u'\u00F6');
    EXPECT_EQ(DA_GetLegalLen(&iface, unclaimed.c_str()), -100000);
    unclaimed += u"x";
    EXPECT_EQ(DA_GetLegalLen(&iface, unclaimed.c_str()), -100000);
}

struct StartCase {
    const char16_t *text;
    bool expected;
};

constexpr StartCase kStartCases[] = {
    {u"", false},
    {u"a", true},
    {u"\u00C5", true},   // Å
    {u"\u00E6", true},   // æ
    {u"\u00C4", false},  // Ä
    {u"5", true},
    {u"$", true},
    {u"\u20AC", true},  // €
    {u"\u00A3", true},  // £
    {u"\u00A5", true},  // ¥
    {u" ", false},
    {u",", false},
    {u"!a", false},  // punctuation that does not open
    {u"(a", true},
    {u"(5", true},
    {u"(", false},
    {u"((", false},
    {u"(\u20AC", false},  // currency after an opening mark
    {u"( ", false},
    {u"(\u00F6", false},  // ö is no letter of the class
    {u"\u2018a", true},   // ‘
    {u"\u201C"
     u"5",
     true},  // “
    {u"\u2019"
     u"a",
     false},  // ’ does not open
    {u"\u201D"
     u"a",
     false},  // ” does not open
    {u"-a", true},
    {u"+5", true},
    {u"`a", true},
    {u"\"a", true},
    {u"'a", true},
    {u"<a", true},
    {u"[a", true},
    {u"{a", true},
    {u">a", false},
    {u"\xD800", false},
};

TEST(LegalStart, DecidesByTheFirstCharacterAndOneAfterAnOpeningMark) {
    LangInterface iface = TestInterface();
    for (const auto &c : kStartCases)
        EXPECT_EQ(nlpda_test::IsLegalStart(&iface, c.text), c.expected) << "text: «" << nlpda_test::U8(c.text) << "»";
}

TEST(LegalStart, NullInterfaceOrPositionIsNoStart) {
    LangInterface iface = TestInterface();
    EXPECT_FALSE(nlpda_test::IsLegalStart(nullptr, u"a"));
    EXPECT_FALSE(nlpda_test::IsLegalStart(&iface, nullptr));
}

// Every single unit: the chunk is 1 exactly at a letter, digit or currency
// sign, -1 for everything else but the terminator.
TEST(LegalLength, EverySingleUnit) {
    LangInterface iface = TestInterface();
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        const char16_t text[] = {static_cast<char16_t>(u), 0};
        const bool starts = nlpda::IsDanishLetter(text[0]) || nuv_wcschr(nlpda::kDigitChars, text[0]) ||
                            nuv_wcschr(nlpda::kCurrencyChars, text[0]);
        ASSERT_EQ(DA_GetLegalLen(&iface, text), starts ? 1 : -1) << "unit U+" << std::hex << u;
    }
}

struct SpanCase {
    const char16_t *text;
    const char16_t *set;
    int32_t expected;
};

constexpr SpanCase kSpanCases[] = {
    {u"123abc", u"0123456789", 3},
    {u"abc", u"0123456789", 0},
    {u"111", u"1", 3},
    {u"  \t\nx", u" \t\r\n", 4},
    {u"", u"abc", 0},
    {u"abc", u"", 0},
    {nullptr, u"abc", 0},
    {u"abc", nullptr, 0},
    {nullptr, nullptr, 0},
    {u"\u20AC\u20AC$", u"$\u20AC", 3},
    {u"a\xD800", u"a\xD800", 2},
};

TEST(SpanInSet, CountsLeadingMembers) {
    for (const auto &c : kSpanCases)
        EXPECT_EQ(nlpda_test::SpanInSet(c.text, c.set), c.expected)
            << "text: «" << nlpda_test::U8(c.text) << "» set: «" << nlpda_test::U8(c.set) << "»";
}

TEST(SpanInSet, TheTerminatorIsInNoSet) {
    EXPECT_FALSE(nlpda::InSet(u"abc", 0));
    EXPECT_FALSE(nlpda::InSet(nullptr, u'a'));
    EXPECT_TRUE(nlpda::InSet(u"abc", u'c'));
}

// Copies of the module's sets claim every text as the module's own do: each
// unit, alone, doubled, before each follower and after a letter and a mark.
TEST(LegalLength, OwnSetsAndCopiesOfThemClaimAlike) {
    LangInterface own = TestInterface();
    const nlpda_test::CopiedSets copies;
    LangInterface copied = copies.Interface();
    ASSERT_NE(copied.open_punct_chars, own.open_punct_chars);
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        const auto c = static_cast<char16_t>(u);
        for (char16_t next : nlpda_test::kFollowers) {
            const char16_t texts[][4] = {{c, next, 0, 0}, {c, c, next, 0}, {u'a', c, next, 0}, {u'(', c, next, 0}};
            for (const auto &text : texts) {
                ASSERT_EQ(DA_GetLegalLen(&copied, text), DA_GetLegalLen(&own, text)) << "unit U+" << std::hex << u;
                ASSERT_EQ(nlpda_test::IsLegalStart(&copied, text), nlpda_test::IsLegalStart(&own, text))
                    << "unit U+" << std::hex << u;
            }
        }
    }
}

// Runs that cross Latin-1 and back are claimed from every position as copies
// of the module's sets claim them.
TEST(LegalLength, OwnSetsAndCopiesClaimMixedRunsAlike) {
    LangInterface own = TestInterface();
    const nlpda_test::CopiedSets copies;
    LangInterface copied = copies.Interface();
    for (const char16_t *run : nlpda_test::kMixedRuns)
        for (const char16_t *at = run; *at != 0; ++at)
            EXPECT_EQ(DA_GetLegalLen(&copied, at), DA_GetLegalLen(&own, at)) << nlpda_test::U8(at);
}

}  // namespace
