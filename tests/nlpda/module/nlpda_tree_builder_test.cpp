// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text to token trees through GetLegalLen and GetToken, and the road
// of one sentence through the three steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "input/plain_text_reader.h"
#include "nlpda/host_fixture.h"
#include "text/rules_file.h"

namespace nlpda_test {
namespace {

using nlpda_tool::PassedOver;
using nlpda_tool::PlainTextReader;
using nlpda_tool::StringSource;
using nlpda_tool::Utterance;

// ModuleTest supplies the builder, the host and the tree helpers. This fixture adds the step from
// a string to its utterances, so that a test can state its input as plain text and compare whole
// trees.
class PlainTextTest : public ModuleTest {
  protected:
    // Source and reader live only for this call, while the utterances are moved out and outlive
    // both. An input error raised while reading is not caught here but passes on to the test,
    // which InvalidUtf8NamesByteOffsetLineAndColumn depends on.
    std::vector<Utterance> Read(const std::string &text, std::vector<std::string> abbreviations = {}) {
        StringSource source(text, "<text>");
        PlainTextReader reader(source, std::move(abbreviations), *builder_, host_->replacer());
        std::vector<Utterance> utterances;
        // One object serves the whole loop: it is moved into the vector and then handed to Next
        // again, so Next has to fill a moved-from utterance as well as a new one.
        Utterance utterance;
        while (reader.Next(&utterance)) utterances.push_back(std::move(utterance));
        return utterances;
    }
};

// Follows one question from its tokens to words, syllables and phones. The tokens are checked
// before Process runs, the words and the flag on the last token after it.
TEST_F(PlainTextTest, TheRoadOfOneSentence) {
    std::vector<Utterance> utterances = Read("Kom du 3. maj?");
    ASSERT_EQ(utterances.size(), 1u);
    Item root = utterances[0].root.get();
    EXPECT_EQ(nlpda_tool::FeatureUtf8(root, "xml:lang"), "da-DK");
    // A token shows as type:text@offset+length. «3.» is two tokens, a digit at 7 and a punctuation
    // mark at 8; the blanks at 3, 6 and 9 belong to no token and show up only as gaps between the
    // offsets.
    EXPECT_EQ(TokenSummary(root), (std::vector<std::string>{"text:Kom@0+3", "text:du@4+2", "digit:3@7+1", "punc:.@8+1",
                                                            "text:maj@10+3", "punc:?@13+1"}));
    Process(root);
    const std::vector<nlpda_tool::SpokenUnit> words = Spoken(root);
    std::vector<std::string> names;
    for (const auto &word : words) names.push_back(word.text);
    // No normaliser has a part in this road, so the module reads the digit as the cardinal «tre»,
    // and neither the dot nor the question mark yields a word.
    EXPECT_EQ(names, (std::vector<std::string>{"Kom", "du", "tre", "maj"}));
    // The question mark colours the whole utterance: the flag is expected on all four words, not
    // just on the one before the mark.
    for (const auto &word : words) {
        EXPECT_EQ(word.flag, "question") << word.text;
        EXPECT_EQ(word.brk, "1") << word.text;
        EXPECT_FALSE(word.Syllables().empty()) << word.text;
    }
    // The delay splits the four words in half: the first two carry none, the last two are «long».
    EXPECT_EQ(words[0].delay, "");
    EXPECT_EQ(words[1].delay, "");
    EXPECT_EQ(words[2].delay, "long");
    EXPECT_EQ(words[3].delay, "long");
    EXPECT_EQ(words[0].Syllables()[0].phones, "kʰʌm̚ˀ");
    EXPECT_EQ(words[0].Syllables()[0].tone, "1");
    // the "?" token is flagged too
    const std::vector<Item> tokens = ItemsTagged(root, TokenTagName());
    EXPECT_EQ(nlpda_tool::FeatureUtf8(tokens.back(), "flag"), "question");
}

// Offsets count characters, not bytes: «Æ» takes two bytes in UTF-8 and «€» three, yet each moves
// the offset by one. The outer blanks are cut from the utterance, so its span starts at 2 and
// covers 14 characters, while the tab and the line break inside stay in the text.
TEST_F(PlainTextTest, TokenTypesAndWhiteSpace) {
    std::vector<Utterance> utterances = Read("  Æble\t12 kr;\n€5  ");
    ASSERT_EQ(utterances.size(), 1u);
    EXPECT_EQ(utterances[0].text, "Æble\t12 kr;\n€5");
    EXPECT_EQ(utterances[0].span.offset, 2u);
    EXPECT_EQ(utterances[0].span.length, 14u);
    EXPECT_EQ(TokenSummary(utterances[0].root.get()),
              (std::vector<std::string>{"text:Æble@2+4", "digit:12@7+2", "text:kr@10+2", "punc:;@12+1", "punc:€@14+1",
                                        "digit:5@15+1"}));
    EXPECT_TRUE(utterances[0].passed_over.empty());
}

// What no token claims must still be accounted for, with its place in the input. «öl» is split:
// «ö» at 10 is passed over and «l» at 11 becomes a token of its own. The emoji needs two UTF-16
// units but counts as one character, so «ja» starts at 22, not 23.
TEST_F(PlainTextTest, UnclaimedTextIsPassedOverAndReported) {
    std::vector<Utterance> utterances = Read("Hej ½ kg, öl og (ö) \U0001F600 ja");
    ASSERT_EQ(utterances.size(), 1u);
    std::vector<std::string> passed;
    for (const PassedOver &stretch : utterances[0].passed_over)
        passed.push_back(stretch.text + "@" + std::to_string(stretch.span.offset) + "+" +
                         std::to_string(stretch.span.length));
    // ")" starts no chunk, so the stretch from "(" runs to the next word
    EXPECT_EQ(passed, (std::vector<std::string>{"½@4+1", "ö@10+1", "(ö)@16+3", "\U0001F600@20+1"}));
    // every character is either in a token or passed over; white space aside
    EXPECT_EQ(TokenSummary(utterances[0].root.get()),
              (std::vector<std::string>{"text:Hej@0+3", "text:kg@6+2", "punc:,@8+1", "text:l@11+1", "text:og@13+2",
                                        "text:ja@22+2"}));
}

// The dot of «3.» before «maj» does not end an utterance, so three come out, not four. Offsets run
// on through the whole input instead of starting again: «Kom» begins at 5 and «Ja» at 20.
// Numbering starts at 1, which makes the second utterance number 2.
TEST_F(PlainTextTest, UtterancesAndSpansFollowTheInput) {
    std::vector<Utterance> utterances = Read("Hej. Kom du 3. maj? Ja!");
    ASSERT_EQ(utterances.size(), 3u);
    EXPECT_EQ(utterances[0].text, "Hej.");
    EXPECT_EQ(utterances[1].text, "Kom du 3. maj?");
    EXPECT_EQ(utterances[1].number, 2u);
    EXPECT_EQ(utterances[1].span.offset, 5u);
    EXPECT_EQ(TokenSummary(utterances[2].root.get()), (std::vector<std::string>{"text:Ja@20+2", "punc:!@22+1"}));
}

// The reader keeps its buffers from one utterance to the next: long, short
// and non-BMP sentences one after another read as each does alone, but for
// where it starts.
TEST_F(PlainTextTest, EachUtteranceReadsAsItDoesAlone) {
    // The order matters: a long sentence comes before a two-letter one, and one with an emoji or
    // passed-over text before one without, so that anything left in a kept buffer would show in
    // the next utterance.
    const std::vector<std::string> sentences = {
        "Det var en lang dag i byen, hvor vi gik fra den ene ende til den anden ende.",
        "Ja!",
        "Smil \xF0\x9F\x98\x80 nu.",
        "Kom du 3. maj?",
        "Nej.",
        "Hej \xC2\xBD kg, (\xC3\xB6) ja.",
    };
    std::string all;
    for (const std::string &sentence : sentences) all += sentence + " ";
    const std::vector<Utterance> together = Read(all);
    ASSERT_EQ(together.size(), sentences.size());
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // A fresh reader for each sentence gives the reference, with no earlier utterance behind
        // it. There the sentence starts at offset 0, so adding the start it has in the joined text
        // gives the offsets to expect.
        const std::vector<Utterance> alone = Read(sentences[i]);
        ASSERT_EQ(alone.size(), 1u) << sentences[i];
        EXPECT_EQ(together[i].text, alone[0].text);
        const std::uint64_t start = together[i].span.offset;
        std::vector<std::string> shifted;
        // The offset is stored as decimal text, so it is parsed, moved by the start and written
        // again in the form TokenSummary prints. Type, text and length must match unmoved.
        for (Item token : ItemsTagged(alone[0].root.get(), TokenTagName()))
            shifted.push_back(nlpda_tool::FeatureUtf8(token, "type") + ":" +
                              nlpda_tool::FeatureUtf8(item_daughter(token), "text") + "@" +
                              std::to_string(start + std::stoull(nlpda_tool::FeatureUtf8(token, "offset"))) + "+" +
                              nlpda_tool::FeatureUtf8(token, "length"));
        EXPECT_EQ(TokenSummary(together[i].root.get()), shifted) << sentences[i];
        // The sizes are asserted, not merely expected, because the loop below indexes both lists
        // by the same position.
        ASSERT_EQ(together[i].passed_over.size(), alone[0].passed_over.size()) << sentences[i];
        for (std::size_t p = 0; p < alone[0].passed_over.size(); ++p)
            EXPECT_EQ(together[i].passed_over[p].span.offset, start + alone[0].passed_over[p].span.offset);
    }
}

// What one utterance shows, to compare utterances read two ways.
std::string Summary(const Utterance &utterance) {
    // Puts number, text, span, tokens, passed-over stretches and notes into one string, so that a
    // leftover in one of these parts makes two utterances differ.
    std::string summary = std::to_string(utterance.number) + "|" + utterance.text + "|" +
                          std::to_string(utterance.span.offset) + "+" + std::to_string(utterance.span.length) + "|";
    for (const std::string &token : TokenSummary(utterance.root.get())) summary += token + " ";
    for (const PassedOver &stretch : utterance.passed_over)
        summary += "passed:" + stretch.text + "@" + std::to_string(stretch.span.offset) + " ";
    for (const std::string &note : utterance.notes) summary += "note:" + note + " ";
    return summary;
}

// The reader builds each utterance into the one it is given: one kept for
// all (long text before short, passed-over text before none) reads as fresh
// ones do, with nothing of the utterance before it left over.
TEST_F(PlainTextTest, AnUtteranceReadIntoAgainHoldsOnlyTheNewOne) {
    const std::string text =
        "Det var en lang dag i byen, hvor vi gik fra den ene ende til den anden ende. Ja! "
        "Hej \xC2\xBD kg, (\xC3\xB6) ja. Nej. Smil \xF0\x9F\x98\x80 nu. Kom du 3. maj?";
    std::vector<std::string> fresh;
    // Read moves each utterance away before the next is read, so these summaries come from objects
    // that hold nothing old and can serve as the reference.
    for (const Utterance &utterance : Read(text)) fresh.push_back(Summary(utterance));
    ASSERT_EQ(fresh.size(), 6u);

    StringSource source(text, "<text>");
    PlainTextReader reader(source, {}, *builder_, host_->replacer());
    std::vector<std::string> reused;
    Utterance utterance;
    // Planted before the first call, so that the first utterance too is read into an object that
    // is not empty.
    utterance.notes.push_back("left from before");
    while (reader.Next(&utterance)) {
        reused.push_back(Summary(utterance));
        // Added after the summary is taken, so it can appear only in the summary of the next
        // utterance, and only if Next does not clear the notes.
        utterance.notes.push_back("left from before");
    }
    EXPECT_EQ(reused, fresh);
}

// The mark is three bytes but one character, and it keeps its place in the count: «Hej» starts at
// 1, not at 0 or 3.
TEST_F(PlainTextTest, ByteOrderMarkCountsAsACharacter) {
    std::vector<Utterance> utterances = Read("\xEF\xBB\xBFHej");
    ASSERT_EQ(utterances.size(), 1u);
    EXPECT_EQ(TokenSummary(utterances[0].root.get()), (std::vector<std::string>{"text:Hej@1+3"}));
}

// 0xC3 opens a two-byte sequence, and «(» cannot continue it. The byte offset counts from the
// start of the input, from 0: five bytes for the first line with its break, then nine up to the
// bad byte, which gives 14. Line and column count from 1, hence 2:10.
TEST_F(PlainTextTest, InvalidUtf8NamesByteOffsetLineAndColumn) {
    try {
        Read("Hej.\nEn to. Tr\xC3(e");
        FAIL() << "no error";
    } catch (const nlpda_tool::InputError &error) {
        EXPECT_STREQ(error.what(), "<text>:2:10: invalid UTF-8 at byte offset 14");
    }
}

TEST_F(PlainTextTest, RulesReplaceBeforeTokensAndKeepSpans) {
    // The rule set has two uses: its text goes into the module, which makes the replacement, and
    // its abbreviations go to the reader, so that the dot of «kl.» does not end the utterance. The
    // dot after «10» still does.
    const nlpda_tool::RuleSet rules = nlpda_tool::CheckRules("kl.\tklokken\n", "rules");
    MakeModule(rules.text.c_str());
    std::vector<Utterance> utterances = Read("Vi ses kl. 10. Tak", rules.abbreviations);
    ASSERT_EQ(utterances.size(), 2u);
    // A replaced word keeps the span of what was written: «klokken» has seven letters but covers
    // the three characters of «kl.» at 7, so the tokens after it keep their true offsets too.
    EXPECT_EQ(
        TokenSummary(utterances[0].root.get()),
        (std::vector<std::string>{"text:Vi@0+2", "text:ses@3+3", "text:klokken@7+3", "digit:10@11+2", "punc:.@13+1"}));
}

TEST_F(PlainTextTest, NulIsPassedOver) {
    // The length is given because a string made from the bare literal would stop at the NUL. The
    // NUL parts the two words as a blank would, but unlike a blank it is reported as passed over.
    std::vector<Utterance> utterances = Read(std::string("ja\0nej", 6));
    ASSERT_EQ(utterances.size(), 1u);
    EXPECT_EQ(TokenSummary(utterances[0].root.get()), (std::vector<std::string>{"text:ja@0+2", "text:nej@3+3"}));
    ASSERT_EQ(utterances[0].passed_over.size(), 1u);
    EXPECT_EQ(utterances[0].passed_over[0].span.offset, 2u);
}

// Spans are extra information on the tokens; leaving them out must change neither the tokens nor
// the words made from them.
TEST_F(PlainTextTest, BuilderThatOmitsSpansMakesTheSameTokensAndWords) {
    const char *text = "Kom du 3. maj? Hej ½ kg, (ö) ja.";
    std::vector<Utterance> with_spans = Read(text);
    const nlpda_tool::TokenTreeBuilder without(host_->iface(), nlpda_tool::SpanFeatures::kOmit);
    // Read uses whatever builder_ points to when it is called, so swapping it here affects only
    // the second reading.
    builder_ = std::make_unique<nlpda_tool::TokenTreeBuilder>(without);
    std::vector<Utterance> without_spans = Read(text);
    ASSERT_EQ(with_spans.size(), without_spans.size());
    for (std::size_t u = 0; u < with_spans.size(); ++u) {
        Item spanned = with_spans[u].root.get();
        Item plain = without_spans[u].root.get();
        std::vector<std::string> spanned_tokens;
        for (Item token : ItemsTagged(spanned, TokenTagName())) {
            // Only type and text are joined, since TokenSummary also prints the spans, which the
            // other tree does not have.
            spanned_tokens.push_back(nlpda_tool::FeatureUtf8(token, "type") + ":" +
                                     nlpda_tool::FeatureUtf8(item_daughter(token), "text"));
        }
        std::vector<std::string> plain_tokens;
        for (Item token : ItemsTagged(plain, TokenTagName())) {
            // The features must be missing altogether; one that is present but empty would fail
            // too.
            EXPECT_FALSE(item_feat_present(token, "offset"));
            EXPECT_FALSE(item_feat_present(token, "length"));
            plain_tokens.push_back(nlpda_tool::FeatureUtf8(token, "type") + ":" +
                                   nlpda_tool::FeatureUtf8(item_daughter(token), "text"));
        }
        EXPECT_EQ(plain_tokens, spanned_tokens);
        EXPECT_EQ(without_spans[u].passed_over.size(), with_spans[u].passed_over.size());
        // Both trees go through the module after their tokens were compared, because the words are
        // found only once Process has run.
        Process(spanned);
        Process(plain);
        std::vector<std::string> spanned_words;
        for (const auto &word : Spoken(spanned))
            spanned_words.push_back(word.text + "/" + word.flag + "/" + word.delay);
        std::vector<std::string> plain_words;
        for (const auto &word : Spoken(plain)) plain_words.push_back(word.text + "/" + word.flag + "/" + word.delay);
        EXPECT_EQ(plain_words, spanned_words);
    }
}

// Text the builder may keep and text it must give back give the same tokens
// and passed-over stretches, and the latter is given back as it was.
TEST_F(PlainTextTest, TextGivenUpAndTextLentBuildAlike) {
    const std::u16string long_word(80, u'x');
    // The NUL case takes 11 units: ten as written, the last a NUL, and then the literal's own
    // terminator, so the text ends in two NULs. The last two cases, empty and blanks only, must
    // come out alike both ways as well.
    const std::u16string cases[] = {
        u"Kom du 3. maj?",
        u"Hej ½ kg, (ö) ja.",
        std::u16string(u"ja\0nej 12\0", 11),
        u"a\U0001F600b 1.000.000 kr; €5",
        u"12.30-13.45, 3/4 og 2,5%",
        long_word + u" " + long_word + u"12",
        u"",
        u"   ",
    };
    for (const std::u16string &text : cases) {
        // Starting at 7 instead of 0 makes a builder that loses the start offset show up in the
        // spans.
        nlpda_tool::SpannedText lent = nlpda_tool::MakeSpannedText(text, 7);
        nlpda_tool::UttPtr from_lent = nlpda_tool::NewUtteranceRoot(nlpda_tool::kDefaultLanguage);
        nlpda_tool::UttPtr from_given = nlpda_tool::NewUtteranceRoot(nlpda_tool::kDefaultLanguage);
        std::vector<PassedOver> lent_passed, given_passed;
        const bool lent_ends = builder_->AddTextInPlace(from_lent.get(), lent, &lent_passed);
        // The text is passed as a temporary, which the builder may take over; AddTextInPlace gets
        // a named one, and the check below demands that its text is unchanged.
        const bool given_ends =
            builder_->AddText(from_given.get(), nlpda_tool::MakeSpannedText(text, 7), &given_passed);
        EXPECT_EQ(lent.text, text);
        EXPECT_EQ(lent_ends, given_ends);
        EXPECT_EQ(TokenSummary(from_lent.get()), TokenSummary(from_given.get()));
        ASSERT_EQ(lent_passed.size(), given_passed.size());
        for (std::size_t i = 0; i < lent_passed.size(); ++i) {
            EXPECT_EQ(lent_passed[i].text, given_passed[i].text);
            EXPECT_EQ(lent_passed[i].span.offset, given_passed[i].span.offset);
            EXPECT_EQ(lent_passed[i].span.length, given_passed[i].span.length);
        }
    }
}

// Tokens cut from the middle of a text carry only their own units.
TEST_F(PlainTextTest, TokensInsideATextCarryOnlyTheirUnits) {
    const std::u16string long_word(80, u'y');
    std::vector<PassedOver> passed;
    nlpda_tool::UttPtr root = nlpda_tool::NewUtteranceRoot(nlpda_tool::kDefaultLanguage);
    // The word of 80 units fills 4 to 83, so the comma is at 84. A token that ran on past its end
    // would show the rest of the sentence in its text.
    builder_->AddText(root.get(), nlpda_tool::MakeSpannedText(u"hej " + long_word + u", 42 år.", 0), &passed);
    EXPECT_EQ(TokenSummary(root.get()),
              (std::vector<std::string>{"text:hej@0+3", "text:" + std::string(80, 'y') + "@4+80", "punc:,@84+1",
                                        "digit:42@86+2", "text:år@89+2", "punc:.@91+1"}));
}

TEST(ItemFeatures, SpansAreWrittenInDecimalWhateverTheirSize) {
    nlpda_tool::UttPtr root(utt_create());
    ASSERT_TRUE(root);
    // The values sit where the digit count changes, as from 9 to 10 and from 99 to 100, and go
    // beyond 32 bits up to 18446744073709551615, the largest 64-bit value, with 20 digits.
    const struct {
        nlpda_tool::SourceSpan span;
        const char *offset;
        const char *length;
    } cases[] = {
        {{0, 0}, "0", "0"},
        {{9, 10}, "9", "10"},
        {{1234567, 1}, "1234567", "1"},
        {{99, 100}, "99", "100"},
        {{101, 1000000}, "101", "1000000"},
        {{7654321098, 20}, "7654321098", "20"},
        {{18446744073709551615u, 18446744073709551614u}, "18446744073709551615", "18446744073709551614"},
    };
    for (const auto &c : cases) {
        Item item = nlpda_tool::AddDaughter(root.get());
        nlpda_tool::SetSpan(item, c.span);
        EXPECT_EQ(nlpda_tool::FeatureUtf8(item, "offset"), c.offset);
        EXPECT_EQ(nlpda_tool::FeatureUtf8(item, "length"), c.length);
    }
}

TEST(ItemFeatures, LongValuesAreStoredWhole) {
    nlpda_tool::UttPtr root(utt_create());
    ASSERT_TRUE(root);
    for (const std::size_t size : {std::size_t{0}, std::size_t{63}, std::size_t{64}, std::size_t{1000}}) {
        const std::u16string value(size, u'ø');
        const std::u16string longer = value + u"rest";
        // The view ends where «rest» begins, so no terminator follows it. Code that looked for one
        // instead of using the length would store «rest» as well.
        nlpda_tool::SetFeature(root.get(), "name", std::u16string_view(longer).substr(0, size));
        EXPECT_EQ(std::u16string(item_feat_wstring(root.get(), "name")), value) << size;
    }
}

}  // namespace
}  // namespace nlpda_test
