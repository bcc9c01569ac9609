// SPDX-License-Identifier: Apache-2.0
// The replacer: loading rule sets (comments, blank lines, CRLF, malformed
// lines by number, unterminated text) and whole-word replacement.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

#include "tree_fixture.h"

namespace {

using nlpda_test::U16;
using nlpda_test::U8;

class ReplacerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        live_before_ = nuv_live_blocks();
        replacer_ = HReplacer_create();
        ASSERT_NE(replacer_, nullptr);
    }
    void TearDown() override {
        nuv_fail_allocation(0);
        HReplacer_delete(replacer_);
        EXPECT_EQ(nuv_live_blocks(), live_before_);
    }
    int Load(const std::string &rules) { return HReplacer_addRuleSet(replacer_, rules.data(), rules.size()); }
    // The replaced text in UTF-8, or "<null>".
    std::string Apply(const std::string &text) {
        char16_t *out = HReplacer_apply(replacer_, U16(text).c_str());
        if (out == nullptr) return "<null>";
        std::string result = U8(out);
        nuv_free(out);
        return result;
    }
    HReplacer replacer_ = nullptr;
    long live_before_ = 0;
};

struct ApplyCase {
    const char *text;
    const char *expected;
};

TEST_F(ReplacerTest, WholeWordsOnly) {
    ASSERT_EQ(Load("kl.\tklokken\nca.\tcirka\nnr\tnummer\n"), 0);
    constexpr ApplyCase kCases[] = {
        {"Mødet kl. 10", "Mødet klokken 10"},
        {"skl.", "skl."},        // a letter before the rule's letter end
        {"kl.10", "klokken10"},  // "." ends the rule: no boundary needed after it
        {"(kl.)", "(klokken)"},
        {"kl. kl.", "klokken klokken"},
        {"kl.kl.", "klokkenklokken"},  // "." before the second is no letter
        {"nr 5", "nummer 5"},
        {"nr5", "nr5"},  // a digit after the rule's letter end
        {"5nr", "5nr"},
        {"ånr", "ånr"},  // U+00C0-U+024F letters count as letters
        {"nrø", "nrø"},
        {"ǿnr", "ǿnr"},
        {"×nr÷", "×nummer÷"},  // the two arithmetic signs are no letters
        {"nr-nr", "nummer-nummer"},
        {"αnr", "αnummer"},  // Greek is outside the letter range
        {"", ""},
        {"ingen regler her", "ingen regler her"},
    };
    for (const ApplyCase &c : kCases) EXPECT_EQ(Apply(c.text), c.expected) << c.text;
}

TEST_F(ReplacerTest, LongestFromWinsAtOnePosition) {
    ASSERT_EQ(Load("f.\tfor\nf.eks.\tfor eksempel\nf.eks\tX\n"), 0);
    EXPECT_EQ(Apply("f.eks. her"), "for eksempel her");
    EXPECT_EQ(Apply("f. her"), "for her");
    EXPECT_EQ(Apply("f.ekså"), "forekså");  // "f.eks" fails its boundary, "f." is left
}

TEST_F(ReplacerTest, LeftmostMatchFirstAndNoRescan) {
    ASSERT_EQ(Load("a b\tX\nb c\tY\nX\tZ\n"), 0);
    EXPECT_EQ(Apply("a b c"), "X c");
    EXPECT_EQ(Apply("X"), "Z");
}

TEST_F(ReplacerTest, LaterRuleWithTheSameFromWins) {
    ASSERT_EQ(Load("stk.\tstykke\n"), 0);
    ASSERT_EQ(Load("stk.\tstykker\n"), 0);
    EXPECT_EQ(Apply("3 stk."), "3 stykker");
}

TEST_F(ReplacerTest, EmptyToDeletes) {
    ASSERT_EQ(Load("øh\t\n"), 0);
    EXPECT_EQ(Apply("øh, ja"), ", ja");
}

TEST_F(ReplacerTest, CommentsBlankLinesAndCrlf) {
    const std::string rules =
        "# forkortelser\r\n"
        "\r\n"
        "   \n"
        "tlf.\ttelefon\r\n"
        "#kl.\tnej\n"
        "mv.\tmed videre";  // no final line feed
    ASSERT_EQ(Load(rules), 0);
    EXPECT_EQ(Apply("tlf. mv. kl."), "telefon med videre kl.");
}

TEST_F(ReplacerTest, ByteOrderMarkIsSkipped) {
    ASSERT_EQ(Load("\xEF\xBB\xBFtlf.\ttelefon\n"), 0);
    EXPECT_EQ(Apply("tlf."), "telefon");
}

struct MalformedCase {
    const char *rules;
    int line;
};

TEST(ReplacerRuleSet, MalformedLineGivesItsNumber) {
    constexpr MalformedCase kCases[] = {
        {"ingen tab", 1},           {"a\tb\nc\td\te\n", 2},       // two tabs
        {"a\tb\n\tto\n", 2},                                      // empty from
        {"# x\n\na\tb\nbad\n", 4},  {"a\tb\r\nc\xC3\tx\r\n", 2},  // cut-off UTF-8
        {"a\tb\nc\t\xC0\xAF\n", 2},                               // overlong UTF-8
        {"\xED\xA0\x80\tx\n", 1},                                 // an encoded surrogate
        {"a\tb\n#c\nd\n", 3},
    };
    for (const MalformedCase &c : kCases) {
        HReplacer replacer = HReplacer_create();
        ASSERT_NE(replacer, nullptr);
        EXPECT_EQ(HReplacer_addRuleSet(replacer, c.rules, std::string(c.rules).size()), c.line) << c.rules;
        HReplacer_delete(replacer);
    }
}

TEST_F(ReplacerTest, LinesBeforeAMalformedOneStayLoaded) {
    EXPECT_EQ(Load("a\tA\nb\tB\nbroken\nc\tC\n"), 3);
    EXPECT_EQ(Apply("a b c"), "A B c");
}

TEST_F(ReplacerTest, NeverReadsPastLength) {
    const char rules[] = {'n', 'r', '\t', 'n', 'u', 'm', 'm', 'e', 'r', '\n', 'x', '\t', 'y'};
    // Only the first line is given; the bytes after it are not terminated.
    ASSERT_EQ(HReplacer_addRuleSet(replacer_, rules, 10), 0);
    EXPECT_EQ(Apply("nr x"), "nummer x");
    ASSERT_EQ(HReplacer_addRuleSet(replacer_, rules, sizeof(rules)), 0);
    EXPECT_EQ(Apply("nr x"), "nummer y");
    // A length that stops inside a UTF-8 sequence makes that line malformed.
    const char cut[] = {'a', '\t', '\xC3', '\xB8'};
    EXPECT_EQ(HReplacer_addRuleSet(replacer_, cut, 3), 1);
}

TEST_F(ReplacerTest, TextEndsAtANulByte) {
    const std::string rules("nr\tnummer\n", 10);
    const std::string with_terminator = rules + std::string(1, '\0') + "junk";
    EXPECT_EQ(HReplacer_addRuleSet(replacer_, with_terminator.data(), with_terminator.size()), 0);
    EXPECT_EQ(Apply("nr"), "nummer");
}

TEST_F(ReplacerTest, RulesAreDecodedFromUtf8) {
    ASSERT_EQ(Load("bl.a.\tblandt andet\nø\tØ\n€\teuro\n𝄞\tnøgle\n"), 0);
    EXPECT_EQ(Apply("bl.a. ø 5 € 𝄞"), "blandt andet Ø 5 euro nøgle");
}

TEST_F(ReplacerTest, NullArguments) {
    EXPECT_EQ(HReplacer_addRuleSet(nullptr, "a\tb", 3), NUV_ERR_FAIL);
    EXPECT_EQ(HReplacer_addRuleSet(replacer_, nullptr, 0), NUV_ERR_FAIL);
    EXPECT_EQ(HReplacer_apply(nullptr, u"a"), nullptr);
    EXPECT_EQ(HReplacer_apply(replacer_, nullptr), nullptr);
    EXPECT_EQ(HReplacer_addRuleSet(replacer_, "", 0), 0);
    HReplacer_delete(nullptr);
}

TEST_F(ReplacerTest, LongTextsAndManyRules) {
    std::string rules;
    for (int i = 0; i < 200; ++i) rules += "ord" + std::to_string(i) + "\tW" + std::to_string(i) + "\n";
    ASSERT_EQ(Load(rules), 0);
    std::string text;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        text += "ord" + std::to_string(i % 250) + " ";
        expected += (i % 250 < 200 ? "W" : "ord") + std::to_string(i % 250) + " ";
    }
    EXPECT_EQ(Apply(text), expected);
}

// Every allocation of a load or an apply may fail: the call reports it and
// nothing leaks (the fixture checks the live blocks).
TEST_F(ReplacerTest, FailsCleanlyWithoutMemory) {
    std::string rules;
    for (int i = 0; i < 40; ++i) rules.append("r").append(std::to_string(i)).append("\tR\n");
    bool loaded = false;
    for (unsigned long n = 1; n <= 200 && !loaded; ++n) {
        HReplacer replacer = HReplacer_create();
        ASSERT_NE(replacer, nullptr);
        nuv_fail_allocation(n);
        const int result = HReplacer_addRuleSet(replacer, rules.data(), rules.size());
        nuv_fail_allocation(0);
        loaded = result == 0;
        if (!loaded) {
            EXPECT_EQ(result, NUV_ERR_FAIL) << n;
        }
        HReplacer_delete(replacer);
    }
    EXPECT_TRUE(loaded);
    ASSERT_EQ(Load(rules), 0);
    const std::u16string text = U16(std::string(500, 'x') + " r1");
    for (unsigned long n = 1; n <= 3; ++n) {
        nuv_fail_allocation(n);
        char16_t *out = HReplacer_apply(replacer_, text.c_str());
        nuv_fail_allocation(0);
        nuv_free(out);  // null when that allocation failed
    }
    nuv_fail_allocation(1);
    EXPECT_EQ(HReplacer_apply(replacer_, text.c_str()), nullptr);
    nuv_fail_allocation(0);
    nuv_fail_allocation(2);
    EXPECT_EQ(HReplacer_apply(replacer_, text.c_str()), nullptr);  // the growth fails
    nuv_fail_allocation(0);
}

TEST(ReplacerCreate, FailsWithoutMemory) {
    nuv_fail_allocation(1);
    EXPECT_EQ(HReplacer_create(), nullptr);
    nuv_fail_allocation(0);
}

}  // namespace
