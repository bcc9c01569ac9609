// SSML input: what is refused (with line and column) before anything is
// made, and the items each element gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_error.h"
#include "nlpda/host_fixture.h"
#include "input/ssml_document.h"
#include "input/ssml_reader.h"
#include "normalise/normaliser.h"

namespace nlpda_test {
namespace {

using nlpda_tool::FeatureUtf8;
using nlpda_tool::InputError;
using nlpda_tool::SsmlDocument;
using nlpda_tool::Utterance;

std::string ParseError(const std::string &ssml) {
    try {
        SsmlDocument::Parse(ssml, "in.xml");
    } catch (const InputError &error) {
        return error.what();
    }
    return "";
}

TEST(SsmlDocument, RefusesWhatItCannotReadNamingLineAndColumn) {
    const struct {
        const char *ssml;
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
    };
    for (const auto &c : cases) {
        const std::string error = ParseError(c.ssml);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\" for " << c.ssml;
    }
}

TEST(SsmlDocument, RefusesDeepNesting) {
    std::string ssml = "<speak>";
    for (std::size_t i = 0; i < nlpda_tool::kMaxSsmlDepth + 1; ++i) ssml += "<p>";
    for (std::size_t i = 0; i < nlpda_tool::kMaxSsmlDepth + 1; ++i) ssml += "</p>";
    ssml += "</speak>";
    EXPECT_NE(ParseError(ssml).find("nested more than"), std::string::npos);
}

TEST(SsmlDocument, AcceptsTimesAndKnowsSsmlWhenItSeesIt) {
    EXPECT_EQ(ParseError("<speak><break time=\"1.5s\"/><break time=\" 250ms \"/><break/></speak>"), "");
    bool undecided = false;
    EXPECT_TRUE(nlpda_tool::LooksLikeSsml("\xEF\xBB\xBF  \n<speak>", &undecided));
    EXPECT_TRUE(nlpda_tool::LooksLikeSsml("<?xml version='1.0'?>", &undecided));
    EXPECT_FALSE(nlpda_tool::LooksLikeSsml("Hej <speak>", &undecided));
    EXPECT_FALSE(undecided);
    EXPECT_FALSE(nlpda_tool::LooksLikeSsml("  <spe", &undecided));
    EXPECT_TRUE(undecided);
}

class SsmlReaderTest : public ModuleTest {
  protected:
    // normaliser: none, as with --no-normalise, unless given.
    std::vector<Utterance> Read(const std::string &ssml, nlpda_tool::normalise::Normaliser *normaliser = nullptr) {
        document_ = SsmlDocument::Parse(ssml, "in.xml");
        nlpda_tool::SsmlReader reader(*document_, *builder_, host_->replacer(), host_->converter(), normaliser);
        std::vector<Utterance> utterances;
        reader.Read([&](Utterance &&utterance) { utterances.push_back(std::move(utterance)); });
        return utterances;
    }
    std::unique_ptr<SsmlDocument> document_;
};

TEST_F(SsmlReaderTest, ParagraphsAndSentencesEndUtterances) {
    std::vector<Utterance> utterances =
        Read("<speak>Før <p>Et <s>To</s> Tre</p><s>Fire</s> <p/> Efter</speak>");
    std::vector<std::string> texts;
    for (const Utterance &u : utterances) texts.push_back(std::to_string(u.number) + ":" + u.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1:Før", "2:Et", "3:To", "4:Tre", "5:Fire", "6:Efter"}));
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
    EXPECT_TRUE(ItemsTagged(utterances[0].root.get(), WordTagName()).empty());  // English: the module leaves it
    std::vector<std::string> spoken;
    for (const auto &unit : Spoken(root)) spoken.push_back(unit.text + (unit.foreign ? "/" + unit.language : ""));
    EXPECT_EQ(spoken, (std::vector<std::string>{"du", "two/en-US", "tre/sv-SE", "maj"}));
}

TEST_F(SsmlReaderTest, LangAroundSentencesReachesEachOfThem) {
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
    EXPECT_EQ(FeatureUtf8(item_daughter(subs[0]), "text"), "D3");
    EXPECT_EQ(FeatureUtf8(subs[0], "offset"), "35");
    EXPECT_EQ(FeatureUtf8(subs[0], "length"), "2");
    Process(root);
    std::vector<std::string> words;
    for (const auto &unit : Spoken(root)) words.push_back(unit.text);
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
    EXPECT_EQ(spoken[0].delay, "break");
    EXPECT_EQ(spoken[0].time, "700ms");
    EXPECT_EQ(spoken[1].delay, "break");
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
            EXPECT_EQ(FeatureUtf8(token, "offset"), std::to_string(head.size())) << c.type;  // the say-as text
            EXPECT_EQ(FeatureUtf8(token, "length"), std::to_string(std::string(c.text).size())) << c.type;
            words.push_back(FeatureUtf8(item_daughter(token), "text"));
        }
        EXPECT_EQ(words, c.words) << c.type;
        EXPECT_TRUE(utterances[0].notes.empty()) << c.type;
    }
}

TEST_F(SsmlReaderTest, SayAsItCannotReadStaysAsWrittenWithANote) {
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
    for (Item token : ItemsTagged(root, TokenTagName())) words.push_back(FeatureUtf8(item_daughter(token), "text"));
    return words;
}

// With a normaliser: its say-as types read by it, the module's four by the
// converter as before, any other read as plain text with a note; only Danish
// text is normalised.
TEST_F(SsmlReaderTest, SayAsTypesOfTheNormaliser) {
    nlpda_tool::normalise::Normaliser normaliser(host_->iface(), host_->converter());
    const struct {
        const char *ssml;
        std::vector<std::string> words;
        const char *note;  // a part of the one note, or null for none
    } cases[] = {
        {"<say-as interpret-as=\"date\" format=\"mdy\">12/24/2023</say-as>",
         {"fire", "en", "tyvende", "december", "to", "tusind", "tre", "en", "tyve"}, nullptr},
        {"<say-as interpret-as=\"time\">18:05</say-as>", {"atten", "nul", "fem"}, nullptr},
        {"<say-as interpret-as=\"currency\">$10</say-as>", {"ti", "dollars"}, nullptr},
        {"<say-as interpret-as=\"ordinal\">7</say-as>", {"syvende"}, nullptr},
        {"<say-as interpret-as=\"date\">i går</say-as>", {"i", "går"}, "could not read «i går»: read as plain text"},
        {"<say-as interpret-as=\"spelling\">kl. 5</say-as>", {"klokken", "fem"}, "no type the front end reads"},
        {"Ring kl. 5 <lang xml:lang=\"en-GB\">at 5 p.m.</lang>",
         {"Ring", "klokken", "fem", "at", "5", "p", ".", "m", "."}, nullptr},
    };
    for (const auto &c : cases) {
        std::vector<Utterance> utterances = Read(std::string("<speak>") + c.ssml + "</speak>", &normaliser);
        ASSERT_EQ(utterances.size(), 1u) << c.ssml;
        EXPECT_EQ(TokenWords(utterances[0].root.get()), c.words) << c.ssml;
        if (c.note == nullptr) {
            EXPECT_TRUE(utterances[0].notes.empty()) << c.ssml;
            continue;
        }
        ASSERT_EQ(utterances[0].notes.size(), 1u) << c.ssml;
        EXPECT_NE(utterances[0].notes[0].find(c.note), std::string::npos) << utterances[0].notes[0];
    }
}

TEST_F(SsmlReaderTest, ReferencesAndCdataKeepTheirSourceSpans) {
    std::vector<Utterance> utterances = Read("<speak>a&amp;b &#229;l<![CDATA[ hej]]></speak>");
    ASSERT_EQ(utterances.size(), 1u);
    EXPECT_EQ(TokenSummary(utterances[0].root.get()),
              (std::vector<std::string>{"text:a@7+1", "punc:&@8+5", "text:b@13+1", "text:ål@15+7",
                                        "text:hej@32+3"}));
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
    EXPECT_EQ(first[0].flag, "question");
    EXPECT_EQ(first[1].flag, "question");
    EXPECT_TRUE(utterances[0].passed_over.empty());
    EXPECT_EQ(TokenSummary(utterances[1].root.get()), (std::vector<std::string>{"punc:,@84+1", "text:nul@86+3"}));
    EXPECT_EQ(Spoken(utterances[1].root.get())[0].delay, "long");  // the comma after the alias word
    ASSERT_EQ(utterances[2].passed_over.size(), 1u);
    EXPECT_EQ(utterances[2].passed_over[0].text, "?");
    EXPECT_EQ(TokenSummary(utterances[3].root.get()).back(), "punc:.@117+1");
}

TEST_F(SsmlReaderTest, EmptyMarkupMakesNoUtterance) {
    EXPECT_TRUE(Read("<speak>  <p> </p> <s/> </speak>").empty());
}

}  // namespace
}  // namespace nlpda_test
