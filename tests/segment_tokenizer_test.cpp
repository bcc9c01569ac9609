// SPDX-License-Identifier: Apache-2.0
// The tokenizer: one typed token off the front of raw text, and the letter
// class it shares with the legal-length scan.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lang/danish_letters.h"
#include "lang/nlp_da.h"
#include "segment_fixture.h"
#include "tree_fixture.h"

namespace {

using nlpda_test::TestInterface;
using nlpda_test::U16;
using nlpda_test::U8;

// A sentinel no cut ever writes, to see that the type is always written.
constexpr TokenType kUnwritten = 99;

// The length counts UTF-16 units of the converted text, not bytes of the literal: "æbler" takes
// six bytes in UTF-8 but is five units long.
struct TokenCase {
    const char *text;  // UTF-8
    int32_t length;
    TokenType type;
};

// Letters, digits, spaces and characters of no class are cut as whole runs, while a mark is cut
// alone: "123abc" gives 3, "..." gives 1. The empty text gives length 0 and still reports
// TOKEN_OTHER.
constexpr TokenCase kTokenCases[] = {
    {"", 0, TOKEN_OTHER},
    {"abc1", 3, TOKEN_LETTERS},
    {"æbler", 5, TOKEN_LETTERS},
    {"åÅx", 3, TOKEN_LETTERS},
    {"123abc", 3, TOKEN_DIGITS},
    {"...", 1, TOKEN_PUNCT},
    {"$$", 1, TOKEN_PUNCT},
    {"€€5", 1, TOKEN_PUNCT},
    {"°C", 1, TOKEN_PUNCT},
    {"℃", 1, TOKEN_PUNCT},
    {"  \t\nx", 4, TOKEN_SPACE},
    {"ööabc", 2, TOKEN_OTHER},
    {"ÀÁÂÃÄ", 3, TOKEN_LETTERS},
    {"a-b", 1, TOKEN_LETTERS},
    {"½", 1, TOKEN_OTHER},
    {"§x", 1, TOKEN_OTHER},
    {"ÿ", 1, TOKEN_OTHER},
    {"\v\vA", 2, TOKEN_OTHER},
    {"中文 ", 2, TOKEN_OTHER},
    // Currency signs outside punct_chars are single tokens too.
    {"£12", 1, TOKEN_PUNCT},
    {"¥", 1, TOKEN_PUNCT},
    {"—ja", 1, TOKEN_PUNCT},
    {"“”", 1, TOKEN_PUNCT},
    {"\r\n\r\nx", 4, TOKEN_SPACE},
    {"007", 3, TOKEN_DIGITS},
    {"3.5", 1, TOKEN_DIGITS},
    {"ØRESUND", 7, TOKEN_LETTERS},
    {"Ûû", 2, TOKEN_LETTERS},
    {"ÜÝ", 2, TOKEN_OTHER},
    // A run of no class stops at any classed character.
    {"ö5", 1, TOKEN_OTHER},
    {"ö$", 1, TOKEN_OTHER},
    {"ö£", 1, TOKEN_OTHER},
    {"ö ", 1, TOKEN_OTHER},
    {"öö,", 2, TOKEN_OTHER},
    {"\x01\x02\x03", 3, TOKEN_OTHER},
    {"«Hej»", 1, TOKEN_OTHER},
};

TEST(Tokenizer, EdgeCases) {
    LangInterface iface = TestInterface();
    for (const auto &c : kTokenCases) {
        const std::u16string text = U16(c.text);
        // Reset for each case, so a cut that leaves the type unwritten can't pass on the value of
        // the case before.
        TokenType type = kUnwritten;
        EXPECT_EQ(DA_GetToken(&iface, text.c_str(), &type), c.length) << "text: «" << c.text << "»";
        EXPECT_EQ(type, c.type) << "text: «" << c.text << "»";
    }
}

// The text is held as UTF-16 because a lone surrogate has no well-formed UTF-8 spelling. Such text
// can't be printed usefully either, so a failure shows the description instead.
struct RawTokenCase {
    const char16_t *text;
    int32_t length;
    TokenType type;
    const char *what;
};

constexpr RawTokenCase kSurrogateCases[] = {
    {u"\xD800"
     u"a",
     1, TOKEN_OTHER, "lone high surrogate"},
    {u"\xDC00\xDC00 ", 2, TOKEN_OTHER, "lone low surrogates"},
    {u"\U0001F600\U0001F600"
     u"a",
     4, TOKEN_OTHER, "two pairs"},
    {u"ab\xD800", 2, TOKEN_LETTERS, "letters before a lone surrogate"},
};

TEST(Tokenizer, SurrogatesHaveNoClass) {
    LangInterface iface = TestInterface();
    for (const auto &c : kSurrogateCases) {
        TokenType type = kUnwritten;
        EXPECT_EQ(DA_GetToken(&iface, c.text, &type), c.length) << c.what;
        EXPECT_EQ(type, c.type) << c.what;
    }
}

// A caller walks a text by cutting again on the rest until length 0.
TEST(Tokenizer, WalksASentence) {
    LangInterface iface = TestInterface();
    const std::u16string text = U16("Kom du 3. maj?  «ö»");
    // Spaces are tokens too, and the double space is one token of two units. The quotes and the ö
    // share no class, so they come out as a single run.
    const std::vector<std::pair<std::string, TokenType>> expected = {
        {"Kom", TOKEN_LETTERS}, {" ", TOKEN_SPACE},  {"du", TOKEN_LETTERS}, {" ", TOKEN_SPACE},
        {"3", TOKEN_DIGITS},    {".", TOKEN_PUNCT},  {" ", TOKEN_SPACE},    {"maj", TOKEN_LETTERS},
        {"?", TOKEN_PUNCT},     {"  ", TOKEN_SPACE}, {"«ö»", TOKEN_OTHER},
    };
    std::vector<std::pair<std::string, TokenType>> cut;
    const char16_t *rest = text.c_str();
    for (;;) {
        TokenType type = kUnwritten;
        const int32_t n = DA_GetToken(&iface, rest, &type);
        // Length 0 is the only sign of the end. The type is written even then, so it can't be used
        // to detect the end.
        if (n == 0) {
            EXPECT_EQ(type, TOKEN_OTHER);
            break;
        }
        // Bounds the walk: a cut that never gave 0 would stop here with 12 tokens held against the
        // 11 expected, instead of running on past the text.
        ASSERT_LE(cut.size(), expected.size());
        // Copying exactly n units into a string of its own supplies the terminator that U8 reads
        // up to; rest itself runs on to the end of the sentence.
        cut.emplace_back(U8(std::u16string(rest, static_cast<size_t>(n)).c_str()), type);
        rest += n;
    }
    EXPECT_EQ(cut, expected);
}

// Each mark of a long run is cut on its own, and cutting one looks no further
// than the mark: a walk over the run stays linear in its length.
TEST(Tokenizer, WalksALongRunOfMarksOneByOne) {
    LangInterface iface = TestInterface();
    for (const char16_t mark : {u'.', u'$', u'\u20AC'}) {
        // Traced as a number, since a char16_t has no character form on a narrow stream.
        SCOPED_TRACE(static_cast<uint32_t>(mark));
        // The length makes a quadratic walk show as a very slow test: rescanning the rest at each
        // cut would take about 20 billion reads, against some 200000 when a cut looks at its mark
        // alone. No time limit is checked.
        const std::u16string text(200000, mark);
        const char16_t *rest = text.c_str();
        size_t tokens = 0;
        for (;;) {
            TokenType type = kUnwritten;
            const int32_t n = DA_GetToken(&iface, rest, &type);
            if (n == 0) break;
            // Fatal, so a wrong cut ends the test at once rather than reporting up to 200000
            // failures, and rest never steps past the terminator.
            ASSERT_EQ(n, 1);
            ASSERT_EQ(type, TOKEN_PUNCT);
            rest += n;
            ++tokens;
        }
        EXPECT_EQ(tokens, text.size());
    }
}

TEST(Tokenizer, ReachedThroughTheInterfaceSlot) {
    LangInterface iface = TestInterface();
    TokenType type = kUnwritten;
    // Calls through the function pointer that TestInterface sets, as opposed to naming DA_GetToken
    // directly. The space ends the letter run at 3.
    EXPECT_EQ(iface.GetToken(&iface, u"ord ", &type), 3);
    EXPECT_EQ(type, TOKEN_LETTERS);
}

// Null arguments give 0 and, where there is somewhere to write it, TOKEN_OTHER.
TEST(Tokenizer, NullArgumentsGiveZero) {
    LangInterface iface = TestInterface();
    TokenType type = kUnwritten;
    EXPECT_EQ(DA_GetToken(&iface, nullptr, &type), 0);
    EXPECT_EQ(type, TOKEN_OTHER);
    // Set back to the sentinel, so the next call has to write the type itself.
    type = kUnwritten;
    EXPECT_EQ(DA_GetToken(nullptr, u"abc", &type), 0);
    EXPECT_EQ(type, TOKEN_OTHER);
    // Without a place for the type no token is cut at all, although the text alone would give 3.
    EXPECT_EQ(DA_GetToken(&iface, u"abc", nullptr), 0);
    EXPECT_EQ(DA_GetToken(nullptr, nullptr, nullptr), 0);
}

// The tokenizer reads the sets of the interface it is given.
TEST(Tokenizer, ReadsTheSetsOfTheInterface) {
    LangInterface iface = TestInterface();
    iface.digit_chars = u"01";
    iface.punct_chars = u"!";
    iface.currency_chars = u"#";
    iface.space_chars = u"_";
    struct Case {
        const char16_t *text;
        int32_t length;
        TokenType type;
    };
    const Case cases[] = {
        {u"0110", 4, TOKEN_DIGITS}, {u"012", 2, TOKEN_DIGITS}, {u"!!", 1, TOKEN_PUNCT},  {u"##", 1, TOKEN_PUNCT},
        {u"__ ", 2, TOKEN_SPACE},   {u"2.", 2, TOKEN_OTHER},   {u"  a", 2, TOKEN_OTHER}, {u"$!", 1, TOKEN_OTHER},
    };
    for (const auto &c : cases) {
        TokenType type = kUnwritten;
        EXPECT_EQ(DA_GetToken(&iface, c.text, &type), c.length) << U8(c.text);
        EXPECT_EQ(type, c.type) << U8(c.text);
    }
}

// The 88 letters of the class, written out from their ranges.
std::set<char16_t> ExpectedDanishLetters() {
    const std::pair<char16_t, char16_t> ranges[] = {
        {u'A', u'Z'}, {u'a', u'z'}, {0xC0, 0xC2}, {0xC5, 0xC6}, {0xC8, 0xCA}, {0xCC, 0xCE}, {0xD2, 0xD4},
        {0xD8, 0xDB}, {0xE0, 0xE2}, {0xE5, 0xE6}, {0xE8, 0xEA}, {0xEC, 0xEE}, {0xF2, 0xF4}, {0xF8, 0xFB},
    };
    std::set<char16_t> letters;
    for (const auto &[first, last] : ranges)
        for (char32_t c = first; c <= last; ++c) letters.insert(static_cast<char16_t>(c));
    return letters;
}

TEST(DanishLetters, ExactlyTheEightyEightOfTheClass) {
    const std::set<char16_t> letters = ExpectedDanishLetters();
    // Checks the list itself before it serves as the reference: overlapping ranges would collapse
    // in the set and leave fewer than 88.
    ASSERT_EQ(letters.size(), 88u);
    // A 16-bit counter would wrap from 0xFFFF to 0 and never leave the loop.
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
        const auto c = static_cast<char16_t>(u);
        ASSERT_EQ(nlpda::IsDanishLetter(c), letters.count(c) == 1) << "unit U+" << std::hex << u;
    }
}

TEST(DanishLetters, LatinOneLettersOutsideTheClass) {
    for (char16_t c : {0xC3, 0xC4, 0xC7, 0xCB, 0xCF, 0xD1, 0xD5, 0xD6, 0xDC, 0xDD, 0xDF, 0xFF, 0xE3, 0xE4,
                       0xE7, 0xEB, 0xEF, 0xF1, 0xF5, 0xF6, 0xFC, 0xFD, 0xD7, 0xF7, 0xD0, 0xF0, 0xDE, 0xFE})
        EXPECT_FALSE(nlpda::IsDanishLetter(c)) << "unit U+" << std::hex << static_cast<uint32_t>(c);
}

// Every single unit is a token of length 1 of the class its sets give it.
TEST(Tokenizer, EverySingleUnit) {
    LangInterface iface = TestInterface();
    const std::set<char16_t> letters = ExpectedDanishLetters();
    const std::u16string digits = u"0123456789";
    const std::u16string marks = std::u16string(nlpda::kPunctChars) + nlpda::kCurrencyChars;
    const std::u16string spaces = u" \t\r\n";
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        const auto c = static_cast<char16_t>(u);
        TokenType expected = TOKEN_OTHER;
        if (digits.find(c) != std::u16string::npos)
            expected = TOKEN_DIGITS;
        else if (marks.find(c) != std::u16string::npos)
            expected = TOKEN_PUNCT;
        else if (spaces.find(c) != std::u16string::npos)
            expected = TOKEN_SPACE;
        else if (letters.count(c) == 1)
            expected = TOKEN_LETTERS;
        const char16_t text[] = {c, 0};
        TokenType type = kUnwritten;
        ASSERT_EQ(DA_GetToken(&iface, text, &type), 1) << "unit U+" << std::hex << u;
        ASSERT_EQ(type, expected) << "unit U+" << std::hex << u;
    }
}

// Copies of the module's sets cut every text as the module's own do: each
// unit, alone, doubled and before each follower.
TEST(Tokenizer, OwnSetsAndCopiesOfThemCutAlike) {
    LangInterface own = TestInterface();
    const nlpda_test::CopiedSets copies;
    LangInterface copied = copies.Interface();
    // The comparison means something only if the copies live at other addresses; with shared
    // pointers both interfaces would be the same input.
    ASSERT_NE(copied.punct_chars, own.punct_chars);
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        const auto c = static_cast<char16_t>(u);
        for (char16_t next : nlpda_test::kFollowers) {
            // The second unit is first the follower, then the unit itself. The closing x ends a
            // run of any other class and extends one of letters: "55x" gives 2, "aax" gives 3.
            for (const char16_t second : {next, c}) {
                const char16_t text[] = {c, second, u'x', 0};
                TokenType own_type = kUnwritten;
                TokenType copied_type = kUnwritten;
                const int32_t own_length = DA_GetToken(&own, text, &own_type);
                ASSERT_EQ(DA_GetToken(&copied, text, &copied_type), own_length) << "unit U+" << std::hex << u;
                ASSERT_EQ(copied_type, own_type) << "unit U+" << std::hex << u;
            }
        }
    }
}

// Runs that cross Latin-1 and back are cut from every position as copies of
// the module's sets cut them.
TEST(Tokenizer, OwnSetsAndCopiesCutMixedRunsAlike) {
    LangInterface own = TestInterface();
    const nlpda_test::CopiedSets copies;
    LangInterface copied = copies.Interface();
    for (const char16_t *run : nlpda_test::kMixedRuns) {
        // Starting at each unit, not only at token starts, also cuts from the middle of runs.
        for (const char16_t *at = run; *at != 0; ++at) {
            TokenType own_type = kUnwritten;
            TokenType copied_type = kUnwritten;
            const int32_t own_length = DA_GetToken(&own, at, &own_type);
            EXPECT_EQ(DA_GetToken(&copied, at, &copied_type), own_length) << nlpda_test::U8(at);
            EXPECT_EQ(copied_type, own_type) << nlpda_test::U8(at);
        }
    }
}

}  // namespace
