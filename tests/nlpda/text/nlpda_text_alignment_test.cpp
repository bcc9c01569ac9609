// SPDX-License-Identifier: GPL-3.0-or-later
// Source spans through the replacer: kept units map to themselves, a
// replaced stretch's new text to all of what it replaced.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <memory>
#include <string>
#include <vector>

#include "text/spanned_text.h"
#include "text/text_alignment.h"
#include "text/text_rules.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// The ranges as "b-e" strings, one per edited unit.
std::vector<std::string> Ranges(std::u16string_view original, std::u16string_view edited) {
    std::vector<std::string> out;
    for (const UnitRange &range : AlignEdit(original, edited))
        out.push_back(std::to_string(range.begin) + "-" + std::to_string(range.end));
    return out;
}

TEST(AlignEdit, UnchangedTextMapsUnitToUnit) {
    EXPECT_EQ(Ranges(u"abc", u"abc"), (std::vector<std::string>{"0-1", "1-2", "2-3"}));
    EXPECT_TRUE(Ranges(u"", u"").empty());
}

TEST(AlignEdit, InsertedWordsStandForWhatTheyReplaced) {
    // "kl." -> "klokken": every unit of the new word stands for all of "kl."
    EXPECT_EQ(Ranges(u"kl. 10", u"klokken 10"),
              (std::vector<std::string>{"0-3", "0-3", "0-3", "0-3", "0-3", "0-3", "0-3", "3-4", "4-5", "5-6"}));
    // one word for two, inside a kept text
    EXPECT_EQ(Ranges(u"a DR b", u"a Danmarks Radio b")[2], "2-4");
    EXPECT_EQ(Ranges(u"a DR b", u"a Danmarks Radio b")[11], "2-4");
    // a changed word maps as a whole, not letter by letter
    EXPECT_EQ(Ranges(u"ab", u"aXb"), (std::vector<std::string>{"0-2", "0-2", "0-2"}));
    // a deletion leaves no unit to map
    EXPECT_EQ(Ranges(u"a X b", u"a b"), (std::vector<std::string>{"0-1", "1-2", "4-5"}));
}

TEST(AlignEdit, PureInsertionGetsAnEmptyRangeWhereItStands) {
    const std::vector<UnitRange> ranges = AlignEdit(u"Hej du", u"Hej Ole du");
    for (std::size_t unit = 4; unit < 7; ++unit) {
        EXPECT_EQ(ranges[unit].begin, ranges[unit].end);
        EXPECT_TRUE(ranges[unit].begin == 3 || ranges[unit].begin == 4);
    }
    EXPECT_EQ(ranges[8].begin, 4u);  // "du" is kept
}

TEST(AlignEdit, TooManyEditsMapTheMiddleAsOneStretch) {
    std::u16string original = u"<";
    std::u16string edited = u"<";
    for (std::size_t i = 0; i < kMaxAlignmentEdits; ++i) {
        original += u"a.";
        edited += u"b.";
    }
    original += u"a>";
    edited += u"b>";
    const std::vector<UnitRange> ranges = AlignEdit(original, edited);
    ASSERT_EQ(ranges.size(), edited.size());
    EXPECT_EQ(ranges.front().end, 1u);
    EXPECT_EQ(ranges.back().begin, original.size() - 1);
    for (std::size_t i = 1; i + 1 < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].begin, 1u) << i;
        EXPECT_EQ(ranges[i].end, original.size() - 1) << i;
    }
}

struct ReplacerFree {
    void operator()(HReplacer replacer) const { HReplacer_delete(replacer); }
};

class RulesTest : public testing::Test {
  protected:
    void SetUp() override {
        replacer_.reset(HReplacer_create());
        ASSERT_TRUE(replacer_);
        const std::string rules = "kl.\tklokken\nca.\tcirka\nDR\tDanmarks Radio\nx\t\n";
        ASSERT_EQ(HReplacer_addRuleSet(replacer_.get(), rules.data(), rules.size()), 0);
    }
    std::unique_ptr<std::remove_pointer_t<HReplacer>, ReplacerFree> replacer_;
};

// The span of units [begin, end) of the replaced text, as "offset+length".
std::string SpanText(const SpannedText &text, std::size_t begin, std::size_t end) {
    const SourceSpan span = SpanOf(text, begin, end);
    return std::to_string(span.offset) + "+" + std::to_string(span.length);
}

TEST_F(RulesTest, ReplacedWordsKeepTheSpanOfTheirSource) {
    // character 100 of the input starts this text
    const SpannedText input = MakeSpannedText(u"Ca. kl. 10 hos DR.", 100);
    const SpannedText out = ApplyRules(replacer_.get(), input);
    ASSERT_EQ(out.text, u"Ca. klokken 10 hos Danmarks Radio.");
    ASSERT_EQ(out.spans.size(), out.text.size());
    EXPECT_EQ(SpanText(out, 0, 3), "100+3");    // "Ca." is case-sensitive: kept
    EXPECT_EQ(SpanText(out, 4, 11), "104+3");   // "klokken" <- "kl."
    EXPECT_EQ(SpanText(out, 12, 14), "108+2");  // "10"
    EXPECT_EQ(SpanText(out, 19, 27), "115+2");  // "Danmarks" <- "DR"
    EXPECT_EQ(SpanText(out, 28, 33), "115+2");  // "Radio" <- "DR"
    EXPECT_EQ(SpanText(out, 33, 34), "117+1");  // the final "."
}

TEST_F(RulesTest, NulUnitsAreKeptAndSplitTheText) {
    const SpannedText input = MakeSpannedText(std::u16string(u"kl.\0kl.", 7), 0);
    const SpannedText out = ApplyRules(replacer_.get(), input);
    EXPECT_EQ(out.text, std::u16string(u"klokken\0klokken", 15));
    EXPECT_EQ(SpanText(out, 8, 15), "4+3");
}

TEST_F(RulesTest, NoReplacerChangesNothing) {
    const SpannedText input = MakeSpannedText(u"kl. 10", 5);
    const SpannedText out = ApplyRules(nullptr, input);
    EXPECT_EQ(out.text, input.text);
    EXPECT_EQ(SpanText(out, 0, 6), "5+6");
}

TEST(SpannedText, SurrogatePairsShareTheirCharacter) {
    const SpannedText text = MakeSpannedText(u"a\U0001F600b", 10);
    ASSERT_EQ(text.spans.size(), 4u);
    EXPECT_EQ(SpanText(text, 1, 3), "11+1");
    EXPECT_EQ(SpanText(text, 3, 4), "12+1");
    EXPECT_EQ(SpanText(text, 4, 4), "13+0");  // the end of the text
    EXPECT_EQ(CountCharacters("a\xF0\x9F\x98\x80"
                              "b\xC3\xA6"),
              4u);
}

// Text read without surrogates is only counted, not given a span per unit;
// every span asked of it is the one a span per unit would give.
TEST(SpannedText, CountedTextSpansAsTextWithASpanPerUnit) {
    for (const std::u16string &text :
         {std::u16string(), std::u16string(u"a"), std::u16string(u"kl. 10 æ"), std::u16string(u"ja\0nej", 6)}) {
        const SpannedText counted = MakeSpannedText(text, 40);
        SpannedText listed;
        listed.text = text;
        for (std::size_t unit = 0; unit < text.size(); ++unit) listed.spans.push_back({40 + unit, 1});
        for (std::size_t unit = 0; unit < text.size(); ++unit)
            EXPECT_EQ(SpanAt(counted, unit).offset, SpanAt(listed, unit).offset);
        for (std::size_t begin = 0; begin <= text.size() + 1; ++begin)
            for (std::size_t end = 0; end <= text.size() + 2; ++end)
                EXPECT_EQ(SpanText(counted, begin, end), SpanText(listed, begin, end))
                    << text.size() << " " << begin << "-" << end;
    }
}

// Spans made again for new text in the same buffers answer for the new text.
TEST(SpannedText, SpansMadeAgainFollowTheNewText) {
    SpannedText text;
    text.text = u"a\U0001F600b";
    SpanFromCharacter(&text, 10);
    EXPECT_EQ(SpanText(text, 3, 4), "12+1");
    text.text = u"abcd";
    SpanFromCharacter(&text, 20);
    EXPECT_EQ(SpanText(text, 3, 4), "23+1");
    EXPECT_EQ(SpanText(text, 0, 4), "20+4");
    text.text = u"\U0001F600";
    SpanFromCharacter(&text, 30);
    EXPECT_EQ(SpanText(text, 0, 2), "30+1");
    EXPECT_EQ(SpanText(text, 2, 2), "31+0");
}

// Told how many characters the text holds, the spans come out as when the
// units are scanned for surrogate pairs: the same spans for every unit and range.
TEST(SpannedText, SpansFromACharacterCountMatchTheScannedOnes) {
    const std::string texts[] = {"",
                                 "abc",
                                 "a\xF0\x9F\x98\x80"
                                 "b",
                                 "\xF0\x9F\x98\x80",
                                 "\xC3\xA6"
                                 "bl\xC3\xB8",
                                 "\xF0\x9F\x98\x80\xF0\x9D\x84\x9E x"};
    for (const std::string &utf8 : texts) {
        SpannedText scanned;
        ASSERT_TRUE(DecodeUtf8(utf8, &scanned.text, nullptr));
        SpannedText counted = scanned;
        SpanFromCharacter(&scanned, 7);
        SpanFromCharacter(&counted, 7, CountCharacters(utf8));
        EXPECT_EQ(counted.counted_from, scanned.counted_from) << utf8;
        const std::size_t size = scanned.text.size();
        for (std::size_t begin = 0; begin <= size + 1; ++begin)
            for (std::size_t end = 0; end <= size + 2; ++end)
                EXPECT_EQ(SpanText(counted, begin, end), SpanText(scanned, begin, end))
                    << utf8 << " " << begin << "-" << end;
    }
}

}  // namespace
}  // namespace nlpda_tool
