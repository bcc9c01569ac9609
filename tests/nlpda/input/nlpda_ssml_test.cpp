// SPDX-License-Identifier: GPL-3.0-or-later
// SSML input: what is refused (with line and column) before anything is
// made, and the items each element gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_error.h"
#include "input/sentence_splitter.h"
#include "input/ssml_document.h"
#include "input/ssml_reader.h"
#include "input/ssml_unread_markup.h"
#include "nlpda/host_fixture.h"
#include "normalise/normaliser.h"
#include "text/text_rules.h"

namespace nlpda_test {
namespace {

using nlpda_tool::FeatureUtf8;
using nlpda_tool::InputError;
using nlpda_tool::SsmlDocument;
using nlpda_tool::Utterance;

// Turns a parse into a string that can be compared: the error's text when the document is refused,
// the empty string when it is accepted. InputError is the one exception caught here, so anything
// else thrown fails the calling test.
std::string ParseError(const std::string &ssml) {
    try {
        SsmlDocument::Parse(ssml, "in.xml");
    } catch (const InputError &error) {
        return error.what();
    }
    return "";
}

TEST(SsmlDocument, RefusesWhatItCannotReadNamingLineAndColumn) {
    // One row holds the words <!entity, in lower case, inside an XML comment and still expects a
    // refusal, so the check covers comments and ignores case. The row with U+0001 splits its
    // literal in two because a hex escape takes in all the hex digits after it, and the "b" would
    // otherwise become part of the escape.
    const struct {
        // A std::string rather than a char pointer, since one row holds a NUL byte and others are
        // put together at run time to be one byte over the 16384 limit.
        std::string ssml;
        const char *error;
    } cases[] = {
        {"<speak>\n  <s>hej</speak>", "in.xml:2:11: malformed SSML"},
        {"<speak>\n<s>a &bogus; b</s></speak>", "in.xml:2:6: malformed SSML: \"&\""},
        {"<speak><s>a & b</s></speak>", "in.xml:1:13: malformed SSML: \"&\""},
        {"<speak><sub alias=\"a&b\">x</sub></speak>", "in.xml:1:21: malformed SSML: \"&\""},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE speak [<!ENTITY x \"y\">]>\n<speak>&x;</speak>", "in.xml:2:1: DOCTYPE"},
        {"<speak><!-- <!entity --></speak>", "in.xml:1:13: DOCTYPE and ENTITY"},
        {"<speak>a</speak>\n<speak>b</speak>", "in.xml:2:1: malformed SSML: a second root"},
        {"<speak>a</speak> b", "in.xml:1:18: malformed SSML: text outside"},
        {"b <speak>a</speak>", "in.xml:1:1: malformed SSML: text outside"},
        {"<?xml version=\"1.0\"?><!-- c --> <speak>a</speak><!-- d --> x <?pi?>\n",
         "in.xml:1:60: malformed SSML: text outside"},
        {"", "in.xml:1:1: malformed SSML"},
        {"<tale>hej</tale>", "in.xml:1:1: the SSML root element must be <speak>"},
        {"<speak>\n <sub>x</sub></speak>", "in.xml:2:2: <sub> needs alias"},
        {"<speak><phoneme>x</phoneme></speak>", "in.xml:1:8: <phoneme> needs ph"},
        {"<speak><phoneme ph=\"a\" alphabet=\"x-sampa\">a</phoneme></speak>", "in.xml:1:8: <phoneme> alphabet"},
        {"<speak><say-as>3</say-as></speak>", "in.xml:1:8: <say-as> needs interpret-as"},
        {"<speak><lang>hi</lang></speak>", "in.xml:1:8: <lang> needs xml:lang"},
        {"<speak><break time=\"lang\"/></speak>", "in.xml:1:8: <break> time"},
        {"<speak><break time=\"5\"/></speak>", "in.xml:1:8: <break> time"},
        {"<speak><sub alias=\"a\">x<s>y</s></sub></speak>", "in.xml:1:24: <sub> may hold only text"},
        {"<speak><s xml:lang=\"\">x</s></speak>", "in.xml:1:8: empty xml:lang"},
        {"<speak><speak>x</speak></speak>", "in.xml:1:8: <speak> inside <speak>"},
        {"<speak>\nbl\xC3\xA5\xFF</speak>", "in.xml:2:4: invalid UTF-8 at byte offset 12"},
        // no character XML does not allow, neither as a reference nor as itself
        {"<speak>Hej &#0; med dig</speak>", "in.xml:1:12: malformed SSML: the reference &#0; names a character"},
        {"<speak><say-as interpret-as=\"digits\">12&#0;34</say-as></speak>",
         "in.xml:1:40: malformed SSML: the reference &#0;"},
        {"<speak><phoneme ph=\"h&#x0;a\">ha</phoneme></speak>", "in.xml:1:22: malformed SSML: the reference &#x0;"},
        {"<speak><sub alias=\"Hans&#xD800;Christian\">H.C.</sub></speak>",
         "in.xml:1:24: malformed SSML: the reference &#xD800;"},
        {"<speak>a &#x110000; b</speak>", "in.xml:1:10: malformed SSML: the reference &#x110000;"},
        {"<speak>a &#xFFFE; b</speak>", "in.xml:1:10: malformed SSML: the reference &#xFFFE;"},
        {"<speak>a &#x1; b</speak>", "in.xml:1:10: malformed SSML: the reference &#x1;"},
        {"<speak>a &#1114112; b</speak>", "in.xml:1:10: malformed SSML: the reference &#1114112;"},
        {std::string("<speak>a\0b</speak>", 19), "in.xml:1:9: malformed SSML: character U+0000 is not allowed in XML"},
        {"<speak>a\x01"
         "b</speak>",
         "in.xml:1:9: malformed SSML: character U+0001 is not allowed in XML"},
        {"<speak>\n a \xEF\xBF\xBF</speak>", "in.xml:2:4: malformed SSML: character U+FFFF is not allowed in XML"},
        {"<speak><!-- \x02 --></speak>", "in.xml:1:13: malformed SSML: character U+0002"},
        // nothing the reader puts on an item longer than an utterance
        {"<speak><sub alias=\"" + std::string(16385, 'a') + "\">x</sub></speak>",
         "in.xml:1:8: <sub> alias longer than 16384 bytes"},
        {"<speak>\n<say-as interpret-as=\"digits\">" + std::string(16385, '1') + "</say-as></speak>",
         "in.xml:2:1: <say-as> holds more than 16384 bytes of text"},
        {"<speak><lang xml:lang=\"" + std::string(16385, 'a') + "\">x</lang></speak>",
         "in.xml:1:8: <lang> xml:lang longer"},
        {"<speak>a\n <mark/></speak>", "in.xml:2:2: <mark> needs name"},
        {"<speak><mark name=\"" + std::string(16385, 'm') + "\"/></speak>", "in.xml:1:8: <mark> name longer"},
        {"<speak><prosody rate=\"" + std::string(16385, '1') + "\">a</prosody></speak>",
         "in.xml:1:8: <prosody> rate longer"},
        {"<speak><emphasis level=\"" + std::string(16385, 's') + "\">a</emphasis></speak>",
         "in.xml:1:8: <emphasis> level longer"},
    };
    for (const auto &c : cases) {
        const std::string error = ParseError(c.ssml);
        // rfind with start position 0 can match at the very start or nowhere, so this is a "begins
        // with" test. The rows give only the beginning of each message and leave its tail free to
        // change. The document is cut to 80 bytes in the failure text because some rows are over
        // 16 KB long.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\" for " << c.ssml.substr(0, 80);
    }
}

// The accepting side of the limits in the table above; a change that makes a check one too strict
// shows up here.
TEST(SsmlDocument, AcceptsEveryCharacterXmlAllowsAndTheLongestItems) {
    // The references sit at the edges of the allowed ranges: U+D7FF and U+E000 on either side of
    // the surrogates, U+FFFD just below the refused U+FFFE, and U+10000 and U+10FFFF at the ends
    // of the upper planes. The last four bytes are U+10FFFF again, written as itself in UTF-8.
    EXPECT_EQ(ParseError("<speak>&#x9;&#xA;&#xD;&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;"
                         "\xF4\x8F\xBF\xBF</speak>"),
              "");
    // 16384 bytes is the longest alias allowed; the refused row has 16385.
    EXPECT_EQ(ParseError("<speak><sub alias=\"" + std::string(16384, 'a') + "\">x</sub></speak>"), "");
}

TEST(SsmlDocument, RefusesMoreMarkupThanItMayHold) {
    std::string ssml = "<speak>";
    // Together with the <speak> around them, these breaks make kMaxSsmlMarkup + 1 elements, the
    // smallest number that is over the limit. The breaks lie side by side, so the nesting limit
    // plays no part.
    for (std::size_t i = 0; i < nlpda_tool::kMaxSsmlMarkup; ++i) ssml += "<break/>";
    ssml += "</speak>";
    EXPECT_NE(ParseError(ssml).find("more than 1048576 elements and other markup"), std::string::npos);
}

TEST(SsmlDocument, RefusesDeepNesting) {
    std::string ssml = "<speak>";
    for (std::size_t i = 0; i < nlpda_tool::kMaxSsmlDepth + 1; ++i) ssml += "<p>";
    // All the paragraphs are closed again, so the document is well formed and depth is the one
    // reason left to refuse it.
    for (std::size_t i = 0; i < nlpda_tool::kMaxSsmlDepth + 1; ++i) ssml += "</p>";
    ssml += "</speak>";
    EXPECT_NE(ParseError(ssml).find("nested more than"), std::string::npos);
}

// A <break> may have no time at all, and white space around a time is allowed, whereas the table
// of refusals has a bare number without a unit.
TEST(SsmlDocument, AcceptsTimesAndKnowsSsmlWhenItSeesIt) {
    EXPECT_EQ(ParseError("<speak><break time=\"1.5s\"/><break time=\" 250ms \"/><break/></speak>"), "");
    // Must start as false: the check after the first three calls shows that none of them set it,
    // whether the answer was yes or no.
    bool undecided = false;
    // A byte order mark and white space before the first tag do not count against the document.
    EXPECT_TRUE(nlpda_tool::LooksLikeSsml("\xEF\xBB\xBF  \n<speak>", &undecided));
    EXPECT_TRUE(nlpda_tool::LooksLikeSsml("<?xml version='1.0'?>", &undecided));
    // Text before the first tag settles the matter as "not SSML", so undecided stays false
    // although <speak> follows.
    EXPECT_FALSE(nlpda_tool::LooksLikeSsml("Hej <speak>", &undecided));
    EXPECT_FALSE(undecided);
    // The input ends in the middle of what could still become <speak>. The answer is false, and
    // undecided tells the caller that more bytes could change it.
    EXPECT_FALSE(nlpda_tool::LooksLikeSsml("  <spe", &undecided));
    EXPECT_TRUE(undecided);
}

// Parses and reads in one step on top of the module and builder that ModuleTest sets up. The
// parsed document is held in the fixture so that it is still there when a test looks at the
// utterances after Read has returned.
class SsmlReaderTest : public ModuleTest {
  protected:
    // normaliser: none, as with --no-normalise, unless given.
    std::vector<Utterance> Read(const std::string &ssml, nlpda_tool::normalise::Normaliser *normaliser = nullptr) {
        // Replaces the document of an earlier Read and so destroys it. A test that reads twice and
        // still needs the first utterances has to move document_ out in between.
        document_ = SsmlDocument::Parse(ssml, "in.xml");
        nlpda_tool::SsmlReader reader(*document_, *builder_, host_->replacer(), host_->converter(), normaliser);
        std::vector<Utterance> utterances;
        // The reader hands over utterances one at a time through the callback, as rvalues, so they
        // are moved into the vector in the order they are made.
        reader.Read([&](Utterance &&utterance) { utterances.push_back(std::move(utterance)); });
        return utterances;
    }
    std::unique_ptr<SsmlDocument> document_;
};

TEST_F(SsmlReaderTest, ParagraphsAndSentencesEndUtterances) {
    // The start and the end of a <p> or <s> both close the utterance that is open, so "Et" and
    // "Tre" are separate although they share a paragraph. The blank between </s> and <p/>, and the
    // empty <p/> itself, make no utterance and use up no number.
    std::vector<Utterance> utterances = Read("<speak>Før <p>Et <s>To</s> Tre</p><s>Fire</s> <p/> Efter</speak>");
    std::vector<std::string> texts;
    for (const Utterance &u : utterances) texts.push_back(std::to_string(u.number) + ":" + u.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1:Før", "2:Et", "3:To", "4:Tre", "5:Fire", "6:Efter"}));
    // Spans count characters of the source, not bytes: the ø of "Før" takes two bytes, which would
    // put "Efter" at 52, but it is one character, which gives 51. The blank before the word is
    // outside the span.
    EXPECT_EQ(utterances[5].span.offset, 51u);
    EXPECT_EQ(utterances[5].span.length, 5u);
}

TEST_F(SsmlReaderTest, LanguageOfSpeakParagraphAndLang) {
    std::vector<Utterance> utterances = Read(
        "<speak xml:lang=\"en-GB\">one<s xml:lang=\"da-DK\">du <lang xml:lang=\"en-US\">two</lang>"
        " <voice xml:lang=\"sv-SE\">tre</voice> <voice name=\"x\">maj</voice></s></speak>");
    ASSERT_EQ(utterances.size(), 2u);
    EXPECT_EQ(FeatureUtf8(utterances[0].root.get(), "xml:lang"), "en-GB");
    Item root = utterances[1].root.get();
    EXPECT_EQ(FeatureUtf8(root, "xml:lang"), "da-DK");
    Process(utterances[0].root.get());
    Process(root);
    // The English utterance is still built and handed to the module, but no word items are added
    // to it.
    EXPECT_TRUE(ItemsTagged(utterances[0].root.get(), WordTagName()).empty());  // English: the module leaves it
    std::vector<std::string> spoken;
    // Writes a foreign unit as "word/language" and a Danish one as the bare word, so one
    // comparison covers both. The <voice> that has a name but no xml:lang leaves "maj" Danish.
    for (const auto &unit : Spoken(root)) spoken.push_back(unit.text + (unit.foreign ? "/" + unit.language : ""));
    EXPECT_EQ(spoken, (std::vector<std::string>{"du", "two/en-US", "tre/sv-SE", "maj"}));
}

TEST_F(SsmlReaderTest, DanishTagsGoToTheModuleAsItsOwnWithTheWrittenTagBeside) {
    std::vector<Utterance> utterances = Read(
        "<speak xml:lang=\"DA-dk\">du <lang xml:lang=\"da\">maj</lang> <lang xml:lang=\"da-DK-x-test\">tre</lang>"
        " <lang xml:lang=\"dan\">to</lang><s xml:lang=\"da-DK\">Kom</s></speak>");
    ASSERT_EQ(utterances.size(), 2u);
    Item root = utterances[0].root.get();
    // The tag is written as "DA-dk" but the module is given "da-DK"; what stood in the source is
    // kept beside it in xml:lang-written.
    EXPECT_EQ(FeatureUtf8(root, "xml:lang"), "da-DK");
    EXPECT_EQ(FeatureUtf8(root, "xml:lang-written"), "DA-dk");
    const std::vector<Item> langs = ItemsTagged(root, u"lang");
    ASSERT_EQ(langs.size(), 3u);
    EXPECT_EQ(FeatureUtf8(langs[0], "xml:lang"), "da-DK");
    EXPECT_EQ(FeatureUtf8(langs[0], "xml:lang-written"), "da");
    EXPECT_EQ(FeatureUtf8(langs[1], "xml:lang-written"), "da-DK-x-test");
    // "dan" is not taken as a form of "da": it stays as it was written, gets no written tag beside
    // it, and its word comes out as foreign below.
    EXPECT_EQ(FeatureUtf8(langs[2], "xml:lang"), "dan");
    EXPECT_FALSE(item_feat_present(langs[2], "xml:lang-written"));
    EXPECT_FALSE(item_feat_present(utterances[1].root.get(), "xml:lang-written"));  // written as the module's own
    Process(root);
    std::vector<std::string> spoken;
    for (const auto &unit : Spoken(root)) spoken.push_back(unit.text + (unit.foreign ? "/" + unit.language : ""));
    EXPECT_EQ(spoken, (std::vector<std::string>{"du", "maj", "tre", "to/dan"}));
}

// The text of every utterance, with the utterance's size.
std::string Texts(const std::vector<Utterance> &utterances, std::size_t *largest) {
    std::string all;
    *largest = 0;
    // Keeps the greatest text size seen. The output is set to zero before the loop, so an empty
    // vector gives 0 rather than what the caller had there.
    for (const Utterance &utterance : utterances) {
        all += utterance.text + "|";
        *largest = std::max(*largest, utterance.text.size());
    }
    return all;
}

TEST_F(SsmlReaderTest, LongTextIsCutIntoUtterancesAsPlainTextIs) {
    std::string words;
    for (int i = 0; i < 12000; ++i) words += "du maj ";  // 84,000 bytes
    std::vector<Utterance> utterances = Read("<speak><lang xml:lang=\"en\">" + words + "</lang></speak>");
    std::size_t largest = 0;
    const std::string texts = Texts(utterances, &largest);
    // Five utterances of 16384 bytes hold 81,920 bytes, less than the 84,000 given, so at least
    // six are needed. Cutting at white space can leave utterances a little short, which is why
    // this is a lower bound.
    EXPECT_GE(utterances.size(), 6u);
    EXPECT_LE(largest, nlpda_tool::kMaxUtteranceBytes);
    // every cut falls at white space, and nothing is lost or doubled
    std::string rejoined;
    for (const Utterance &utterance : utterances) {
        // A cut drops the blank it falls on, so one blank is put back after each piece. This also
        // restores the blank at the very end of the words.
        rejoined += utterance.text + " ";
        // The <lang> was opened once in the source, but it has to be made again at the top of each
        // utterance; otherwise the pieces after the first would be read as Danish.
        EXPECT_EQ(FeatureUtf8(item_daughter(utterance.root.get()), "xml:lang"), "en");  // the <lang> goes on
    }
    EXPECT_EQ(rejoined, words);
    EXPECT_EQ(utterances[1].number, 2u);
}

TEST_F(SsmlReaderTest, ARunWithoutWhiteSpaceIsCutBetweenCharacters) {
    std::string run;
    for (int i = 0; i < 10000; ++i) run += "æø";  // 40,000 bytes, two a character
    std::vector<Utterance> utterances = Read("<speak>hej " + run + "</speak>");
    std::size_t largest = 0;
    const std::string texts = Texts(utterances, &largest);
    // One utterance for "hej" and three for the run: two pieces of 16384 bytes make 32,768, and
    // the other 7,232 bytes go into the third.
    ASSERT_EQ(utterances.size(), 4u);
    EXPECT_EQ(utterances[0].text, "hej");  // the run starts an utterance of its own
    EXPECT_EQ(utterances[1].text.size(), nlpda_tool::kMaxUtteranceBytes);
    // Joined without blanks, unlike the test above: there is no white space in the run for a cut
    // to drop.
    EXPECT_EQ(utterances[1].text + utterances[2].text + utterances[3].text, run);
}

TEST_F(SsmlReaderTest, MarkupCountsTowardsTheUtterancesSize) {
    std::string breaks;
    for (int i = 0; i < 5000; ++i) breaks += "<break/>";
    std::vector<Utterance> utterances = Read("<speak><s>du " + breaks + " maj</s></speak>");
    // An item of markup is charged kMarkupItemBytes against the same allowance as the text, so
    // this is how many breaks fill an utterance that has no text. Without the charge, 5000 breaks
    // and two words would all land in one utterance.
    const std::size_t per_utterance = nlpda_tool::kMaxUtteranceBytes / nlpda_tool::kMarkupItemBytes;
    ASSERT_EQ(utterances.size(), 3u);
    EXPECT_EQ(ItemsTagged(utterances[0].root.get(), BreakTagName()).size(), per_utterance - 1);  // "du " took room
    EXPECT_EQ(ItemsTagged(utterances[1].root.get(), BreakTagName()).size(), per_utterance);
    EXPECT_EQ(utterances[2].text, "maj");
}

TEST_F(SsmlReaderTest, RulesThatMakeTooMuchLeaveTheTextAsWritten) {
    // The rule turns "a" into 1000 letters, so a short text grows past what its utterance may
    // hold. The module has to be made with the rule before Read, which takes the replacer from it.
    MakeModule(("a\t" + std::string(1000, 'b') + "\n").c_str());
    std::string text;
    for (int i = 0; i < 100; ++i) text += "a ";
    // A hundred times "a " would become 100 × 1001 = 100,100 units, over the 65536 in the note.
    // All of this is a single text, so the rules are dropped for the whole of it and not just for
    // its end.
    std::vector<Utterance> utterances = Read("<speak>" + text + "</speak>");
    ASSERT_EQ(utterances.size(), 1u);
    ASSERT_EQ(utterances[0].notes.size(), 1u);
    EXPECT_NE(utterances[0].notes[0].find("the rules would make more of this text than its utterance may hold (65536"),
              std::string::npos);
    Process(utterances[0].root.get());
    EXPECT_EQ(Spoken(utterances[0].root.get()).size(), 100u);
    EXPECT_EQ(Spoken(utterances[0].root.get())[0].text, "a");
}

TEST_F(SsmlReaderTest, TheRulesMakeAtMostTheirShareOfAnUtteranceOverAllItsTexts) {
    MakeModule(("a\t" + std::string(1000, 'b') + "\n").c_str());
    std::string pieces;
    // The breaks split the same hundred words into a hundred separate texts. Each grows to just
    // 1001 units, so a limit kept per text would never be reached; the share has to be added up
    // over the utterance.
    for (int i = 0; i < 100; ++i) pieces += "a <break/>";
    std::vector<Utterance> utterances = Read("<speak>" + pieces + "</speak>");
    ASSERT_EQ(utterances.size(), 1u);
    EXPECT_EQ(utterances[0].notes.size(), 1u);  // said once for the texts in a row
    Process(utterances[0].root.get());
    const auto spoken = Spoken(utterances[0].root.get());
    ASSERT_EQ(spoken.size(), 100u);
    // Whole texts are counted, so the division rounds down. With a share of 65536 units, 65 words
    // follow the rule (65 × 1001 = 65,065) and a 66th would go over, so the other 35 stay "a".
    const std::size_t ruled = nlpda_tool::kMaxRuledUnits / 1001;  // "b…b " for each "a "
    for (std::size_t i = 0; i < spoken.size(); ++i)
        EXPECT_EQ(spoken[i].text, i < ruled ? std::string(1000, 'b') : "a") << i;
}

TEST_F(SsmlReaderTest, LangAroundSentencesReachesEachOfThem) {
    // Gives four utterances: "a", "b", "c" and "du". The <lang> lies outside the sentences, so it
    // has to be applied anew to each one, including the loose text between them; the last sentence
    // has its own xml:lang, which wins.
    std::vector<Utterance> utterances =
        Read("<speak><lang xml:lang=\"en-US\">a <s>b</s> c <s xml:lang=\"da-DK\">du</s></lang></speak>");
    ASSERT_EQ(utterances.size(), 4u);
    for (int i : {0, 1, 2}) {
        Process(utterances[i].root.get());
        ASSERT_EQ(Spoken(utterances[i].root.get()).size(), 1u);
        EXPECT_TRUE(Spoken(utterances[i].root.get())[0].foreign) << i;
    }
    Process(utterances[3].root.get());
    EXPECT_FALSE(Spoken(utterances[3].root.get())[0].foreign);
}

TEST_F(SsmlReaderTest, SubGivesAliasWordsAndKeepsTheWrittenText) {
    std::vector<Utterance> utterances = Read("<speak><sub alias=\"Dansk 3. plads\">D3</sub></speak>");
    ASSERT_EQ(utterances.size(), 1u);
    Item root = utterances[0].root.get();
    const std::vector<Item> subs = ItemsTagged(root, SubTagName());
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(FeatureUtf8(subs[0], "alias"), "Dansk 3. plads");
    // The item under the <sub> carries the written "D3", while the words to be spoken come from
    // the alias.
    EXPECT_EQ(FeatureUtf8(item_daughter(subs[0]), "text"), "D3");
    // The span is that of the text inside the element, not of its tag: <speak> takes 7 characters
    // and the opening <sub> tag 28, so "D3" starts at 35.
    EXPECT_EQ(FeatureUtf8(subs[0], "offset"), "35");
    EXPECT_EQ(FeatureUtf8(subs[0], "length"), "2");
    Process(root);
    std::vector<std::string> words;
    for (const auto &unit : Spoken(root)) words.push_back(unit.text);
    // The alias goes through the module without its number: "3." gives no word, and the note names
    // the "3" so that the loss is not silent.
    EXPECT_EQ(words, (std::vector<std::string>{"Dansk", "plads"}));
    // what the module does not read of an alias is said
    ASSERT_EQ(utterances[0].notes.size(), 1u);
    EXPECT_NE(utterances[0].notes[0].find("«3»"), std::string::npos);
}

TEST_F(SsmlReaderTest, PhonemeIsBuiltFromItsIpa) {
    std::vector<Utterance> utterances = Read("<speak><phoneme ph=\"ˈhæj\">hej</phoneme> du</speak>");
    ASSERT_EQ(utterances.size(), 1u);
    Item root = utterances[0].root.get();
    const std::vector<Item> phonemes = ItemsTagged(root, PhonemeTagName());
    ASSERT_EQ(phonemes.size(), 1u);
    EXPECT_EQ(FeatureUtf8(phonemes[0], "ph"), "ˈhæj");
    EXPECT_EQ(FeatureUtf8(item_daughter(phonemes[0]), "text"), "hej");
    Process(root);
    const auto spoken = Spoken(root);
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0].text, "hej");
    ASSERT_EQ(spoken[0].Syllables().size(), 1u);
    // The stress mark in front of the IPA is taken off the phones and comes back as the syllable's
    // tone "1". The unit's text is still the written "hej".
    EXPECT_EQ(spoken[0].Syllables()[0].phones, "hæj");
    EXPECT_EQ(spoken[0].Syllables()[0].tone, "1");
}

TEST_F(SsmlReaderTest, BreakMarksTheWordBefore) {
    std::vector<Utterance> utterances = Read("<speak>hej <break time=\"700ms\"/>du <break/>maj</speak>");
    Item root = utterances[0].root.get();
    const std::vector<Item> breaks = ItemsTagged(root, BreakTagName());
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(FeatureUtf8(breaks[0], "time"), "700ms");
    EXPECT_FALSE(item_feat_present(breaks[1], "time"));
    Process(root);
    const auto spoken = Spoken(root);
    // The pause is stored on the word before the <break/>, along with the time if one was written.
    // A <break/> without a time still gives the delay "break".
    EXPECT_EQ(spoken[0].delay, "break");
    EXPECT_EQ(spoken[0].time, "700ms");
    EXPECT_EQ(spoken[1].delay, "break");
    // No break follows the last word; its "long" comes from the end of the utterance.
    EXPECT_EQ(spoken[2].delay, "long");
}

TEST_F(SsmlReaderTest, SayAsReadsThroughTheConverter) {
    const struct {
        const char *type;
        const char *text;
        std::vector<std::string> words;
    } cases[] = {
        {"cardinal", "-12,5", {"min", "tolv", "komma", "fem"}},
        {"ordinal", "7", {"syvende"}},
        {"digits", "2024", {"to", "nul", "to", "fire"}},
        {"characters", "A1", {"A", "en"}},
    };
    for (const auto &c : cases) {
        // The "x" puts text before the element, and the length of this head is then the offset at
        // which the say-as text starts. All of it is ASCII, so bytes and characters agree.
        const std::string head = std::string("<speak>x<say-as interpret-as=\"") + c.type + "\">";
        std::vector<Utterance> utterances = Read(head + c.text + "</say-as></speak>");
        ASSERT_EQ(utterances.size(), 1u);
        Item root = utterances[0].root.get();
        const std::vector<Item> say_as = ItemsTagged(root, u"say-as");
        ASSERT_EQ(say_as.size(), 1u) << c.type;
        EXPECT_EQ(FeatureUtf8(say_as[0], "interpret-as"), c.type);
        std::vector<std::string> words;
        for (Item token : ItemsTagged(say_as[0], TokenTagName())) {
            EXPECT_EQ(FeatureUtf8(token, "type"), "text") << c.type;
            // The words made from one say-as share the span of the whole written text, since none
            // of them has a place of its own there. For "cardinal" the head is 40 characters long,
            // so "min", "tolv", "komma" and "fem" all stand at offset 40 with length 5.
            EXPECT_EQ(FeatureUtf8(token, "offset"), std::to_string(head.size())) << c.type;  // the say-as text
            EXPECT_EQ(FeatureUtf8(token, "length"), std::to_string(std::string(c.text).size())) << c.type;
            words.push_back(FeatureUtf8(item_daughter(token), "text"));
        }
        EXPECT_EQ(words, c.words) << c.type;
        EXPECT_TRUE(utterances[0].notes.empty()) << c.type;
    }
}

TEST_F(SsmlReaderTest, SayAsItCannotReadStaysAsWrittenWithANote) {
    // Two ways to fail without a normaliser: a type the converter does not have, and a type it has
    // with a text that is not a number. Both keep the text as tokens, so nothing goes unspoken.
    for (const char *ssml : {"<speak><say-as interpret-as=\"date\">3/4</say-as></speak>",
                             "<speak><say-as interpret-as=\"cardinal\">tre</say-as></speak>"}) {
        std::vector<Utterance> utterances = Read(ssml);
        ASSERT_EQ(utterances.size(), 1u);
        EXPECT_FALSE(ItemsTagged(utterances[0].root.get(), TokenTagName()).empty()) << ssml;
        ASSERT_EQ(utterances[0].notes.size(), 1u) << ssml;
        EXPECT_NE(utterances[0].notes[0].find("read as written"), std::string::npos);
    }
}

// The words of the utterance's tokens, in order.
std::vector<std::string> TokenWords(Item root) {
    std::vector<std::string> words;
    // Takes the text from the token's first daughter, which gives the words after any number or
    // abbreviation has been read out, not the written token.
    for (Item token : ItemsTagged(root, TokenTagName())) words.push_back(FeatureUtf8(item_daughter(token), "text"));
    return words;
}

// With a normaliser: its say-as types read by it, the module's four by the
// converter as before, any other read as plain text with a note; only Danish
// text is normalised.
TEST_F(SsmlReaderTest, SayAsTypesOfTheNormaliser) {
    nlpda_tool::normalise::Normaliser normaliser(host_->iface(), host_->converter());
    const struct {
        // The "spelling" row shows that an unknown type falls back to plain text that is itself
        // normalised: "kl. 5" becomes "klokken fem" and a note is added. In the last two rows the
        // innermost <lang> decides: "at 5 p.m." is left alone as English, while Danish inside
        // English is normalised again, also when its tag is written "DA-dk".
        const char *ssml;
        std::vector<std::string> words;
        const char *note;  // a part of the one note, or null for none
    } cases[] = {
        {"<say-as interpret-as=\"date\" format=\"mdy\">12/24/2023</say-as>",
         {"fire", "en", "tyvende", "december", "to", "tusind", "tre", "en", "tyve"},
         nullptr},
        {"<say-as interpret-as=\"time\">18:05</say-as>", {"atten", "nul", "fem"}, nullptr},
        {"<say-as interpret-as=\"currency\">$10</say-as>", {"ti", "dollars"}, nullptr},
        {"<say-as interpret-as=\"ordinal\">7</say-as>", {"syvende"}, nullptr},
        {"<say-as interpret-as=\"date\">i går</say-as>", {"i", "går"}, "could not read «i går»: read as plain text"},
        {"<say-as interpret-as=\"spelling\">kl. 5</say-as>", {"klokken", "fem"}, "no type the front end reads"},
        {"Ring kl. 5 <lang xml:lang=\"en-GB\">at 5 p.m.</lang>",
         {"Ring", "klokken", "fem", "at", "5", "p", ".", "m", "."},
         nullptr},
        {"<lang xml:lang=\"en-GB\">at <lang xml:lang=\"DA-dk\">kl. 5</lang></lang>", {"at", "klokken", "fem"}, nullptr},
    };
    for (const auto &c : cases) {
        std::vector<Utterance> utterances = Read(std::string("<speak>") + c.ssml + "</speak>", &normaliser);
        ASSERT_EQ(utterances.size(), 1u) << c.ssml;
        EXPECT_EQ(TokenWords(utterances[0].root.get()), c.words) << c.ssml;
        if (c.note == nullptr) {
            EXPECT_TRUE(utterances[0].notes.empty()) << c.ssml;
            // A row without a note must have none at all, so the checks on the note's count and
            // words below do not apply to it.
            continue;
        }
        ASSERT_EQ(utterances[0].notes.size(), 1u) << c.ssml;
        EXPECT_NE(utterances[0].notes[0].find(c.note), std::string::npos) << utterances[0].notes[0];
    }
}

// A text cut by the utterance's size is normalised a piece at a time, and
// no piece leaves anything unread.
TEST_F(SsmlReaderTest, EveryPieceOfALongTextIsNormalised) {
    nlpda_tool::normalise::Normaliser normaliser(host_->iface(), host_->converter());
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "1.250 ";  // 24,000 bytes
    const std::vector<std::string> read = {"en", "tusind", "to", "hundrede", "en", "halvtreds"};
    std::vector<Utterance> utterances = Read("<speak>" + text + "</speak>", &normaliser);
    // With a single utterance there would be no cut and the test would prove nothing.
    ASSERT_GE(utterances.size(), 2u);
    std::size_t numbers = 0;
    for (const Utterance &utterance : utterances) {
        const std::vector<std::string> tokens = TokenWords(utterance.root.get());
        // Each "1.250" is read as six words, so a count that is not a multiple of six means a
        // number was split between utterances or left unread. It is an ASSERT because the loop
        // below takes six tokens at a time and would run past the end otherwise.
        ASSERT_EQ(tokens.size() % read.size(), 0u);
        for (std::size_t i = 0; i < tokens.size(); i += read.size())
            EXPECT_EQ(std::vector<std::string>(tokens.begin() + i, tokens.begin() + i + read.size()), read);
        numbers += tokens.size() / read.size();
    }
    // Together with the check on each group of six, the total shows that no number was lost or
    // read twice at a cut.
    EXPECT_EQ(numbers, 4000u);
}

TEST_F(SsmlReaderTest, ReferencesAndCdataKeepTheirSourceSpans) {
    std::vector<Utterance> utterances = Read("<speak>a&amp;b &#229;l<![CDATA[ hej]]></speak>");
    ASSERT_EQ(utterances.size(), 1u);
    // Offsets point into the source as written, so a reference counts at full length: "&amp;" is
    // one character of text but spans 5, and "&#229;l" gives the two-letter "ål" a span of 7. The
    // last word starts at 32, after the nine characters of the CDATA opening at 22 and a blank.
    EXPECT_EQ(TokenSummary(utterances[0].root.get()),
              (std::vector<std::string>{"text:a@7+1", "punc:&@8+5", "text:b@13+1", "text:ål@15+7", "text:hej@32+3"}));
}

TEST_F(SsmlReaderTest, TextAfterMarkupGoesOnWithTheSentence) {
    // "?" after markup is claimed as it would be after a word, and flags
    // the words before it; at the start of an utterance it is passed over.
    std::vector<Utterance> utterances = Read(
        "<speak><s>du <say-as interpret-as=\"digits\">2</say-as>?</s><s><sub alias=\"to\">2</sub>, nul</s>"
        "<s>? du</s><s>du<break/>.</s></speak>");
    ASSERT_EQ(utterances.size(), 4u);
    for (Utterance &utterance : utterances) Process(utterance.root.get());
    const auto first = Spoken(utterances[0].root.get());
    ASSERT_EQ(first.size(), 2u);
    // The question mark follows </say-as>, yet it flags both the plain word and the word made from
    // the digit.
    EXPECT_EQ(first[0].flag, "question");
    EXPECT_EQ(first[1].flag, "question");
    EXPECT_TRUE(utterances[0].passed_over.empty());
    // The comma comes right after </sub>: the written "2" is at 77 and the closing tag takes the
    // next six characters, so it stands at 84.
    EXPECT_EQ(TokenSummary(utterances[1].root.get()), (std::vector<std::string>{"punc:,@84+1", "text:nul@86+3"}));
    EXPECT_EQ(Spoken(utterances[1].root.get())[0].delay, "long");  // the comma after the alias word
    ASSERT_EQ(utterances[2].passed_over.size(), 1u);
    EXPECT_EQ(utterances[2].passed_over[0].text, "?");
    EXPECT_EQ(TokenSummary(utterances[3].root.get()).back(), "punc:.@117+1");
}

TEST_F(SsmlReaderTest, EmptyMarkupMakesNoUtterance) { EXPECT_TRUE(Read("<speak>  <p> </p> <s/> </speak>").empty()); }

// "tag:text" (or "tag:name" for a mark) of each daughter of the root, with
// the offset of a mark.
std::vector<std::string> RootDaughters(Item root) {
    std::vector<std::string> daughters;
    // Goes along the direct daughters only, so words inside an element such as <lang> are not
    // listed one by one. A mark holds no text and is therefore shown by its name and place.
    for (Item item = item_daughter(root); item != nullptr; item = item_next(item)) {
        const std::string tag = FeatureUtf8(item, "tag");
        daughters.push_back(tag == "mark" ? "mark:" + FeatureUtf8(item, "name") + "@" + FeatureUtf8(item, "offset")
                                          : tag + ":" + FeatureUtf8(item_daughter(item), "text"));
    }
    return daughters;
}

// What the module made of an utterance, word by word.
std::vector<std::string> Readings(const std::vector<nlpda_tool::SpokenUnit> &units) {
    std::vector<std::string> readings;
    for (const auto &unit : units) {
        // Leaves out spans on purpose of comparison: the same words stand at other offsets once
        // marks are put between them, while flags, pauses, phones and tones must not change.
        std::string reading = unit.text + " " + unit.flag + " " + unit.delay + " " + unit.brk;
        for (const auto &syllable : unit.Syllables()) reading += " " + syllable.phones + syllable.tone;
        readings.push_back(reading);
    }
    return readings;
}

TEST_F(SsmlReaderTest, MarkStandsWhereItIsAndTheModuleWalksPastIt) {
    std::vector<Utterance> marked = Read(
        "<speak><mark name=\"start\"/>Kom du<mark name=\" m1 \"/> 3. maj<mark name=\"m2\"/>? hej"
        "<mark name=\"m3\"/>, to.</speak>");
    ASSERT_EQ(marked.size(), 1u);
    // A mark does not end the utterance or part a sentence from its punctuation, even between
    // "maj" and "?". The name " m1 " loses the blanks around it, and the offset is that of the
    // mark's own tag.
    EXPECT_EQ(RootDaughters(marked[0].root.get()),
              (std::vector<std::string>{"mark:start@7", "token:Kom", "token:du", "mark:m1@33", "token:3", "token:.",
                                        "token:maj", "mark:m2@59", "token:?", "token:hej", "mark:m3@81", "token:,",
                                        "token:to", "token:."}));
    // The next Read assigns document_ and would destroy the document that marked was read from,
    // while its items are still to be processed below.
    const std::unique_ptr<SsmlDocument> marked_document = std::move(document_);
    std::vector<Utterance> plain = Read("<speak>Kom du 3. maj? hej, to.</speak>");
    ASSERT_EQ(plain.size(), 1u);
    Process(marked[0].root.get());
    Process(plain[0].root.get());
    EXPECT_EQ(Readings(Spoken(marked[0].root.get())), Readings(Spoken(plain[0].root.get())));
    // a mark alone is an utterance of its own, where it stands
    std::vector<Utterance> between = Read("<speak><s>du</s><mark name=\"x\"/><s>maj</s></speak>");
    ASSERT_EQ(between.size(), 3u);
    // Neither sentence takes in the mark between them, so it gets an utterance with no words in
    // it; an empty <p> or <s> gets none.
    EXPECT_EQ(RootDaughters(between[1].root.get()), (std::vector<std::string>{"mark:x@16"}));
}

TEST_F(SsmlReaderTest, ProsodyAndEmphasisAreFeaturesOfWhatTheyHold) {
    std::vector<Utterance> utterances = Read(
        "<speak>du <prosody rate=\" slow \" pitch=\"+10%\">maj <emphasis level=\"strong\">hej "
        "<prosody rate=\"fast\" volume=\"loud\">to</prosody></emphasis> <sub alias=\"en\">1</sub> "
        "<say-as interpret-as=\"digits\">2</say-as> <emphasis>nul</emphasis></prosody> tre</speak>");
    ASSERT_EQ(utterances.size(), 1u);
    std::vector<std::string> features;
    // Walks all the items below the root, not just its daughters, since the tokens inside a
    // <say-as> lie deeper.
    for (Item item = utt_walk_next(utterances[0].root.get(), utterances[0].root.get(), 1); item != nullptr;
         item = utt_walk_next(item, utterances[0].root.get(), 1)) {
        const std::string tag = FeatureUtf8(item, "tag");
        if (tag != "token" && tag != "sub") continue;
        std::string line = FeatureUtf8(item_daughter(item), "text");
        // Keys are tried in a fixed order and left out when absent, so a line depends only on
        // which features the item has. "du" and "tre" lie outside the <prosody> and must show
        // none.
        for (const char *key : {"prosody-rate", "prosody-pitch", "prosody-volume", "emphasis"})
            if (item_feat_present(item, key)) line += std::string(" ") + key + "=" + FeatureUtf8(item, key);
        features.push_back(line);
    }
    // An inner element overrides just what it sets: "to" takes rate "fast" from the inner
    // <prosody>, keeps the outer pitch and the emphasis, and adds a volume. An <emphasis> without
    // a level counts as "moderate", and " slow " is trimmed.
    EXPECT_EQ(features, (std::vector<std::string>{
                            "du",
                            "maj prosody-rate=slow prosody-pitch=+10%",
                            "hej prosody-rate=slow prosody-pitch=+10% emphasis=strong",
                            "to prosody-rate=fast prosody-pitch=+10% prosody-volume=loud emphasis=strong",
                            "1 prosody-rate=slow prosody-pitch=+10%",
                            "to prosody-rate=slow prosody-pitch=+10%",  // the digit the say-as reads
                            "nul prosody-rate=slow prosody-pitch=+10% emphasis=moderate",
                            "tre",
                        }));
}

TEST(SsmlUnreadMarkup, EachElementAndAttributeNotActedOnIsNamedOnceWhereItFirstStands) {
    const std::unique_ptr<SsmlDocument> document = SsmlDocument::Parse(
        "<speak version=\"1.1\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xmlns:x=\"urn:x\" xml:lang=\"da\">\n"
        "<audio src=\"a.wav\">hej</audio> <break strength=\"weak\"/> <audio src=\"b.wav\">du</audio>\n"
        "<foo xml:lang=\"en\"><p>in english</p></foo> <bar xml:lang=\"en\">text</bar>\n"
        "<sub alias=\"to\" xml:lang=\"da\">2</sub> <prosody contour=\"(0%,+20Hz)\" rate=\"slow\">a</prosody>\n"
        "<voice name=\"x\">b</voice> <break strength=\"x-weak\" time=\"1s\"/>"
        "<say-as interpret-as=\"date\" format=\"dmy\" detail=\"1\">1/2</say-as></speak>",
        "in.xml");
    // Notes follow the order of the document, with an element before its attributes and an
    // attribute placed at its element's start. The second <audio> and the second strength add
    // nothing. The same attribute can go either way: xml:lang on <foo> has an effect through the
    // <p> inside, while on <bar>, which holds only text, it has none and is named.
    EXPECT_EQ(nlpda_tool::UnreadMarkupNotes(*document),
              (std::vector<std::string>{
                  "in.xml:2:1: <audio> is not acted on; what it holds is read",
                  "in.xml:2:1: <audio src> is not acted on", "in.xml:2:32: <break strength> is not acted on",
                  "in.xml:3:1: <foo> is not acted on; what it holds is read",  // its xml:lang reaches the <p>
                  "in.xml:3:44: <bar> is not acted on; what it holds is read",
                  "in.xml:3:44: <bar xml:lang> is not acted on", "in.xml:4:1: <sub xml:lang> is not acted on",
                  "in.xml:4:39: <prosody contour> is not acted on", "in.xml:5:1: <voice name> is not acted on",
                  "in.xml:5:63: <say-as detail> is not acted on",  // its format is read
              }));
}

TEST(SsmlUnreadMarkup, ManyNamesAreCountedPastTheFirst) {
    std::string ssml = "<speak>";
    for (std::size_t i = 0; i < nlpda_tool::kMaxUnreadMarkupNotes + 5; ++i)
        ssml += "<e" + std::to_string(i) + ">a</e" + std::to_string(i) + ">";
    const std::unique_ptr<SsmlDocument> document = SsmlDocument::Parse(ssml + "</speak>", "in.xml");
    const std::vector<std::string> notes = nlpda_tool::UnreadMarkupNotes(*document);
    ASSERT_EQ(notes.size(), nlpda_tool::kMaxUnreadMarkupNotes + 1);
    // The five names past the limit are folded into one closing line, which gives a count and, as
    // it stands for several places, no line or column.
    EXPECT_EQ(notes.back(), "in.xml: 5 more elements and attributes not acted on");
}

}  // namespace
}  // namespace nlpda_test
