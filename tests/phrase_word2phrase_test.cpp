// SPDX-License-Identifier: Apache-2.0
// Phrase break marking: "delay", "time" and "break" on the words of trees
// built with the utility library, and the vowel class that splits phrases.
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "phrase/danish_vowel.h"
#include "phrase/long_phrase_split.h"
#include "phrase/phrase_steps.h"
#include "tree_fixture.h"

namespace {

using nlpda_test::Add;
using nlpda_test::AddToken;
using nlpda_test::AddWord;
using nlpda_test::AllWithTag;
using nlpda_test::Feat;
using nlpda_test::FeatOfAll;
using nlpda_test::U16;
using nlpda_test::Utterance;

using Values = std::vector<std::string>;
// The text that Feat and FeatOfAll are expected to give for a feature an item lacks. It lets a
// list of values keep one entry per word, so positions in it match positions in the tree.
const std::string kNone = "<none>";

// Googletest makes a fresh fixture for each test, so a test starts from its own tree. The order is
// to build the tree, call Run, then read Delays and Breaks, which read the features Run has left
// on the words.
class Word2PhraseTest : public ::testing::Test {
  protected:
    void Run() { EXPECT_EQ(DA_Word2Phrase(&iface_, root()), 0); }
    Item root() const { return utt_.root(); }
    Values Delays() const { return FeatOfAll(root(), WordTagName(), "delay"); }
    Values Breaks() const { return FeatOfAll(root(), WordTagName(), "break"); }
    Item Punc(const std::string &mark) { return AddToken(root(), "punc", mark); }
    Item Break(const std::string &time = "") {
        // An empty time leaves the feature out instead of storing an empty value, since a break
        // without a time must be told apart from one that has one.
        return time.empty() ? Add(root(), {{"tag", "break"}}) : Add(root(), {{"tag", "break"}, {"time", time}});
    }
    // count words each named name, at the root.
    std::vector<Item> Words(size_t count, const std::string &name) {
        std::vector<Item> words;
        for (size_t i = 0; i < count; ++i) words.push_back(AddWord(root(), name));
        return words;
    }

    Utterance utt_;
    LangInterface iface_ = nlpda_test::TestInterface();
};

// Delays expected: "" for none, else the value, one per word in order.
Values Expect(std::initializer_list<const char *> delays) {
    Values out;
    // An empty string turns into kNone, so a list such as {"", "long"} expects no delay on the
    // first word and "long" on the second.
    for (const char *d : delays) out.push_back(*d ? d : kNone);
    return out;
}

// Delays expected for count words: none but the marks given by position.
Values ExpectAt(size_t count, std::initializer_list<std::pair<size_t, const char *>> marks) {
    Values out(count, kNone);
    // at() throws when a position is not below count, so a mistyped position fails the test
    // instead of writing past the vector.
    for (const auto &[position, delay] : marks) out.at(position) = delay;
    return out;
}

// Compares the vowel class with a list written out by hand, over the whole 16-bit range, so an
// extra member is caught as well as a lost one.
TEST(DanishVowelClass, HoldsExactlyTheFortyEightVowels) {
    const std::u16string listed =
        U16("AEIOUYaeiouy\xC3\x85\xC3\x86\xC3\x98\xC3\xA5\xC3\xA6\xC3\xB8"
            "\xC3\x80\xC3\x81\xC3\x82\xC3\x88\xC3\x89\xC3\x8A\xC3\x8C\xC3\x8D\xC3\x8E\xC3\x92\xC3\x93\xC3\x94"
            "\xC3\x99\xC3\x9A\xC3\x9B"
            "\xC3\xA0\xC3\xA1\xC3\xA2\xC3\xA8\xC3\xA9\xC3\xAA\xC3\xAC\xC3\xAD\xC3\xAE\xC3\xB2\xC3\xB3\xC3\xB4"
            "\xC3\xB9\xC3\xBA\xC3\xBB");
    const std::set<char16_t> vowels(listed.begin(), listed.end());
    // The set drops duplicates, so a letter listed twice would show up here as a size below 48.
    // The test stops then, because the comparisons below would rest on a wrong list.
    ASSERT_EQ(vowels.size(), 48u);
    size_t members = 0;
    // The counter is wider than char16_t on purpose: a 16-bit counter would wrap from 0xFFFF to 0
    // and the loop would never end.
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const char16_t c = static_cast<char16_t>(u);
        EXPECT_EQ(nlpda::IsDanishVowel(c), vowels.count(c) == 1) << std::hex << u;
        // The table the split reads agrees with the rule it is made from.
        EXPECT_EQ(nlpda::IsDanishVowel(c), nlpda::IsDanishVowelByRule(c)) << std::hex << u;
        if (nlpda::IsDanishVowel(c)) ++members;
        // Every non-ASCII vowel is a non-ASCII letter of the letter class, and back.
        if (u >= 0x80) {
            EXPECT_EQ(nlpda::IsDanishVowel(c), nlpda::IsDanishLetter(c)) << std::hex << u;
        }
    }
    EXPECT_EQ(members, 48u);
}

TEST_F(Word2PhraseTest, RoadOfOneSentence) {
    const Values names = {"Kom", "du", "tre", "maj"};
    Item kom = AddToken(root(), "text", "Kom");
    Item du = AddToken(root(), "text", "du");
    Item three = AddToken(root(), "digit", "3");
    AddToken(root(), "punc", ".");
    Item maj = AddToken(root(), "text", "maj");
    AddToken(root(), "punc", "?");
    // The words are hung under tokens that already stand in the tree. Document order therefore
    // puts "tre" before the "." although it is created later, and the "." marks "tre".
    AddWord(kom, "Kom");
    AddWord(du, "du");
    AddWord(three, "tre");
    AddWord(maj, "maj");
    Run();
    EXPECT_EQ(FeatOfAll(root(), WordTagName(), "name"), names);
    EXPECT_EQ(Delays(), Expect({"", "", "long", "long"}));
    EXPECT_EQ(Breaks(), Values(4, "1"));
}

// Runs the two steps in their working order, with the words made by DA_Token2Word instead of by
// hand. The delays and breaks must match those of the hand-built tree in the test before.
TEST_F(Word2PhraseTest, TokenToWordThenPhraseOnTheRoadOfOneSentence) {
    const std::pair<const char *, const char *> tokens[] = {{"text", "Kom"}, {"text", "du"},  {"digit", "3"},
                                                            {"punc", "."},   {"text", "maj"}, {"punc", "?"}};
    for (const auto &[type, text] : tokens) AddToken(root(), type, text);
    EXPECT_EQ(DA_Token2Word(&iface_, root()), 0);
    Run();
    EXPECT_EQ(FeatOfAll(root(), WordTagName(), "name"), (Values{"Kom", "du", "tre", "maj"}));
    EXPECT_EQ(FeatOfAll(root(), WordTagName(), "flag"), Values(4, "question"));
    EXPECT_EQ(Delays(), Expect({"", "", "long", "long"}));
    EXPECT_EQ(Breaks(), Values(4, "1"));
}

struct MarkCase {
    const char *mark;
    const char *delay;
};

// In the test's name: the mark.
void PrintTo(const MarkCase &c, std::ostream *os) { *os << nlpda_test::Shown(c.mark); }

class PunctuationDelayTest : public Word2PhraseTest, public ::testing::WithParamInterface<MarkCase> {};

// "hund" is followed directly by a word and gets nothing, "kat" takes the delay of the mark, and
// "mus" is "long" as the last word whatever the mark was.
TEST_P(PunctuationDelayTest, FirstCharacterDecidesLongOrShort) {
    AddWord(root(), "hund");
    AddWord(root(), "kat");
    Punc(GetParam().mark);
    AddWord(root(), "mus");
    Run();
    EXPECT_EQ(Delays(), Expect({"", GetParam().delay, "long"}));
}

// The pair ".-" and "-." shows that later characters have no say: the first gives "long", the
// second "short". An empty mark falls to "short" too.
INSTANTIATE_TEST_SUITE_P(Marks, PunctuationDelayTest,
                         ::testing::Values(MarkCase{",", "long"}, MarkCase{":", "short"}, MarkCase{".", "long"},
                                           MarkCase{"!", "long"}, MarkCase{";", "long"}, MarkCase{"?", "long"},
                                           MarkCase{"\n", "long"}, MarkCase{"\"", "short"}, MarkCase{"-", "short"},
                                           MarkCase{".-", "long"}, MarkCase{"-.", "short"}, MarkCase{"", "short"}));

// A punctuation token counts even when it has no daughter, or has one without a "text" feature.
// The "." under "other" is not read, or "b" would be "long".
TEST_F(Word2PhraseTest, PuncTokenWithoutText) {
    AddWord(root(), "a");
    Add(root(), {{"tag", "token"}, {"type", "punc"}});
    AddWord(root(), "b");
    Item no_text = Add(root(), {{"tag", "token"}, {"type", "punc"}});
    Add(no_text, {{"other", "."}});
    AddWord(root(), "c");
    Run();
    EXPECT_EQ(Delays(), Expect({"short", "short", "long"}));
}

// An item marks when its tag is "token" and its type is exactly "punc", case included. The word
// "b" carries that type but stays a plain word, so three words are listed and the first two get no
// delay.
TEST_F(Word2PhraseTest, OnlyPuncTokensMark) {
    AddWord(root(), "a");
    AddToken(root(), "text", ",");
    Add(root(), {{"tag", "token"}});
    AddToken(root(), "Punc", ",");
    Add(root(), {{"tag", "word"}, {"type", "punc"}, {"name", "b"}});
    Add(root(), {{"type", "punc"}});
    AddWord(root(), "c");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "", "long"}));
}

// The first mark gives "short" and the "." after it would give "long". The word keeps "short", so
// a delay once set is not replaced by later punctuation.
TEST_F(Word2PhraseTest, FirstPunctuationAfterAWordDecides) {
    AddWord(root(), "sagde");
    Punc("\xE2\x80\x9D");
    Punc(".");
    AddWord(root(), "han");
    Run();
    EXPECT_EQ(Delays(), Expect({"short", "long"}));
}

// Here the break stands before the punctuation and in the next test after it. Both must end in
// "break", so the outcome does not hang on which of the two comes first.
TEST_F(Word2PhraseTest, BreakKeepsItsDelayAndGivesItsTime) {
    AddWord(root(), "vent");
    Break("500ms");
    Punc(".");
    AddWord(root(), "lidt");
    Run();
    const auto words = AllWithTag(root(), WordTagName());
    EXPECT_EQ(Delays(), Expect({"break", "long"}));
    EXPECT_EQ(Feat(words[0], "time"), "500ms");
    EXPECT_EQ(Feat(words[1], "time"), kNone);
}

TEST_F(Word2PhraseTest, BreaksComeBeforePunctuation) {
    AddWord(root(), "ja");
    Punc(",");
    Break();
    AddWord(root(), "nej");
    Run();
    EXPECT_EQ(Delays(), Expect({"break", "long"}));
    EXPECT_EQ(Feat(AllWithTag(root(), WordTagName())[0], "time"), kNone);
}

// "a" meets "1s" and then a break without a time, and keeps "1s". "b" meets "1s" and then "2s",
// and ends with "2s".
TEST_F(Word2PhraseTest, LaterBreaksReplaceTheTimeOnlyWhenTheyHaveOne) {
    AddWord(root(), "a");
    Break("1s");
    Break();
    AddWord(root(), "b");
    Break("1s");
    Break("2s");
    AddWord(root(), "c");
    Run();
    const auto words = AllWithTag(root(), WordTagName());
    EXPECT_EQ(Feat(words[0], "time"), "1s");
    EXPECT_EQ(Feat(words[1], "time"), "2s");
    EXPECT_EQ(Delays(), Expect({"break", "break", "long"}));
}

TEST_F(Word2PhraseTest, NearestWordBeforeFollowsDocumentOrder) {
    // Words inside items and under a break: the nearest word before an item
    // is the last one before it in document order, at any depth.
    Item token = AddToken(root(), "text", "ude");
    AddWord(token, "ude");
    // The word under this break comes after it in document order, so "3s" goes to "ude" and not to
    // "inde". "inde" is then the nearest word for the "4s" break.
    Item brk = Break("3s");
    AddWord(brk, "inde");
    Break("4s");
    Item container = Add(root(), {{"tag", "s"}});
    AddWord(container, "dybt");
    AddToken(container, "punc", ":");
    AddWord(root(), "sidst");
    Run();
    const auto words = AllWithTag(root(), WordTagName());
    EXPECT_EQ(Delays(), Expect({"break", "break", "short", "long"}));
    EXPECT_EQ(Feat(words[0], "time"), "3s");
    EXPECT_EQ(Feat(words[1], "time"), "4s");
}

TEST_F(Word2PhraseTest, BreakOrPunctuationBeforeAnyWordChangesNothing) {
    Break("1s");
    Punc(",");
    Add(root(), {{"tag", "token"}, {"type", "punc"}});
    // One feature count per item in walk order. A feature added to one of the items, or an item
    // added or removed, makes the two lists differ.
    std::vector<size_t> before;
    for (Item it = utt_walk_next(root(), root(), 1); it; it = utt_walk_next(it, root(), 1))
        before.push_back(item_feat_count(it));
    Run();
    std::vector<size_t> after;
    for (Item it = utt_walk_next(root(), root(), 1); it; it = utt_walk_next(it, root(), 1))
        after.push_back(item_feat_count(it));
    EXPECT_EQ(after, before);
}

// Being last outranks the break: the delay becomes "long" instead of "break", while the time taken
// from the break stays on the word.
TEST_F(Word2PhraseTest, LastWordAlwaysEndsLong) {
    AddWord(root(), "a");
    AddWord(root(), "b");
    Break("2s");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "long"}));
    EXPECT_EQ(Feat(AllWithTag(root(), WordTagName())[1], "time"), "2s");
}

TEST_F(Word2PhraseTest, LastWordLongEvenAfterShortPunctuation) {
    AddWord(root(), "a");
    Punc(":");
    Run();
    EXPECT_EQ(Delays(), Expect({"long"}));
}

// The nearest "xml:lang" above a word decides whether it gets the "break" feature, so "mus" has it
// inside an English item. The comma still gives the English "dog" its delay, as delays do not look
// at the language.
TEST_F(Word2PhraseTest, LanguageMarkOnlyOnDanishWordsButDelaysOnAll) {
    Item english = Add(root(), {{"xml:lang", "en-US"}});
    AddWord(english, "dog");
    AddToken(english, "punc", ",");
    AddWord(root(), "kat");
    Item danish_in_english = Add(english, {{"xml:lang", "da-DK"}});
    AddWord(danish_in_english, "mus");
    AddWord(english, "cat");
    Run();
    EXPECT_EQ(FeatOfAll(root(), WordTagName(), "name"), (Values{"dog", "mus", "cat", "kat"}));
    EXPECT_EQ(Breaks(), (Values{kNone, "1", kNone, "1"}));
    EXPECT_EQ(Delays(), Expect({"long", "", "", "long"}));
}

TEST_F(Word2PhraseTest, EmptyUtteranceAndNullArgumentsChangeNothing) {
    Run();
    // The one feature is what the root carries from the start; the step must add none to it.
    EXPECT_EQ(item_feat_count(root()), 1u);
    EXPECT_EQ(item_daughter(root()), nullptr);
    EXPECT_EQ(DA_Word2Phrase(nullptr, root()), 0);
    EXPECT_EQ(DA_Word2Phrase(&iface_, nullptr), 0);
}

// The split fires when the listed words hold twenty vowels. With two vowels a word that is at k =
// 10, and the mark goes to index k / 2 = 5, the sixth word. The four words after it stay listed
// with 8 vowels.
TEST_F(Word2PhraseTest, TenWordsOfTwoVowelsSplitAtTheSixth) {
    Words(10, "kage");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "", "", "", "", "short", "", "", "", "long"}));
}

// Three words hold 21 vowels, so k = 3 marks index 1 and keeps the third word with its 7. Two more
// words make 21 again, which moves the mark on by two positions each time.
TEST_F(Word2PhraseTest, SevenVowelWordsSplitAtEveryEvenPosition) {
    for (size_t count : {8u, 9u}) {
        // A tree of its own for each count, since words added to the fixture's tree would pile up
        // from one round to the next.
        Utterance utt;
        for (size_t i = 0; i < count; ++i) AddWord(utt.root(), "aeiouya");
        EXPECT_EQ(DA_Word2Phrase(&iface_, utt.root()), 0);
        const Values delays = FeatOfAll(utt.root(), WordTagName(), "delay");
        for (size_t i = 0; i + 1 < count; ++i) EXPECT_EQ(delays[i], i % 2 == 1 ? "short" : kNone) << count << "/" << i;
        EXPECT_EQ(delays.back(), "long");
    }
}

// With one word listed, k = 1 and k / 2 = 0, so the word that reaches the limit marks itself. The
// final word holds twenty vowels as well but ends "long", because it is the last.
TEST_F(Word2PhraseTest, OneWordOfTwentyVowelsIsSplitItself) {
    const std::string twenty(20, 'a');
    AddWord(root(), twenty);
    AddWord(root(), "x");
    AddWord(root(), "hej");
    Punc(".");
    AddWord(root(), twenty);
    AddWord(root(), "x");
    AddWord(root(), twenty);
    Run();
    EXPECT_EQ(Delays(), Expect({"short", "", "long", "short", "", "long"}));
}

TEST_F(Word2PhraseTest, NineteenVowelsAreNotEnough) {
    AddWord(root(), std::string(19, 'e'));
    AddWord(root(), "x");
    AddWord(root(), "y");
    Run();
    // The "y" of the third word makes twenty: k = 3 marks the second.
    EXPECT_EQ(Delays(), Expect({"", "short", "long"}));
}

struct VowelCase {
    const char *character;
    bool counts;
};

// In the test's name: the twentieth character.
void PrintTo(const VowelCase &c, std::ostream *os) { *os << nlpda_test::Shown(c.character); }

class VowelCountTest : public Word2PhraseTest, public ::testing::WithParamInterface<VowelCase> {};

// Nineteen vowels are certain, so the added character alone settles whether the word reaches
// twenty and marks itself. The "x" adds no vowel and takes the "long" of the last word.
TEST_P(VowelCountTest, TwentiethCharacterDecidesTheSplit) {
    AddWord(root(), std::string(19, 'o') + GetParam().character);
    AddWord(root(), "x");
    Run();
    EXPECT_EQ(Delays(), Expect({GetParam().counts ? "short" : "", "long"}));
}

// Accented letters outside the list of 48 count no more than a digit, a consonant or a space does.
INSTANTIATE_TEST_SUITE_P(Characters, VowelCountTest,
                         ::testing::Values(VowelCase{"Y", true}, VowelCase{"y", true}, VowelCase{"\xC3\x85", true},
                                           VowelCase{"\xC3\xB8", true}, VowelCase{"\xC3\xA9", true},
                                           VowelCase{"\xC3\x9B", true}, VowelCase{"\xC3\x84", false},
                                           VowelCase{"\xC3\x8B", false}, VowelCase{"\xC3\x8F", false},
                                           VowelCase{"\xC3\x96", false}, VowelCase{"\xC3\x9C", false},
                                           VowelCase{"\xC3\xA4", false}, VowelCase{"\xC3\xBC", false},
                                           VowelCase{"\xC3\x83", false}, VowelCase{"\xC3\x95", false},
                                           VowelCase{"\xC3\x9D", false}, VowelCase{"\xC3\xBD", false},
                                           VowelCase{"1", false}, VowelCase{"b", false}, VowelCase{" ", false}));

TEST_F(Word2PhraseTest, WordWithoutNameCountsNoVowels) {
    AddWord(root(), std::string(19, 'a'));
    Add(root(), {{"tag", "word"}});
    AddWord(root(), "a");
    AddWord(root(), "x");
    Run();
    // The nameless word is listed: k = 3 after the "a", and it is marked.
    EXPECT_EQ(Delays(), Expect({"", "short", "", "long"}));
}

// The stretch up to the break holds 16 vowels and the next word 15. Were the count carried over
// the break, the sum of 31 would split; it starts again from nothing, so neither stretch does.
TEST_F(Word2PhraseTest, DelayedWordsEndTheStretch) {
    AddWord(root(), std::string(15, 'a'));
    AddWord(root(), "ord");
    Break();
    AddWord(root(), std::string(15, 'a'));
    AddWord(root(), "x");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "break", "", "long"}));
}

// The words have no vowels, so the length of the list is the sole trigger here. After the second
// mark 63 words stay and 7 more arrive, which is 70 of 128 and gives no third mark.
TEST_F(Word2PhraseTest, FullWordListSplitsAtPosition64) {
    Words(200, "x");
    Run();
    // Full at word 127: mark 64, keep 65..127; full again at word 192
    // (63 + 65 words): mark 65 + 64.
    EXPECT_EQ(Delays(), ExpectAt(200, {{64, "short"}, {129, "short"}, {199, "long"}}));
}

// One word short of a full list of 128, so just the last word is marked.
TEST_F(Word2PhraseTest, ListOf127WordsStaysWhole) {
    Words(127, "st");
    Run();
    EXPECT_EQ(Delays(), ExpectAt(127, {{126, "long"}}));
}

TEST_F(Word2PhraseTest, SplitKeepsTheWordsListedAfterTheMark) {
    // 12 + 0 + 0 + 12 vowels: k = 4 marks the third word; the fourth stays
    // listed with its 12, so the fifth makes 24 and k = 2 marks it.
    AddWord(root(), std::string(12, 'i'));
    AddWord(root(), "x");
    AddWord(root(), "x");
    AddWord(root(), std::string(12, 'i'));
    AddWord(root(), std::string(12, 'i'));
    AddWord(root(), "x");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "", "short", "", "short", "long"}));
}

// After a mark the limit is tested again before another word is taken. Each mark drops k / 2 + 1
// words from the list, so the repetition comes to an end.
TEST_F(Word2PhraseTest, SplitCanFireAgainOnTheSameWord) {
    // 1 + 1 + 1 + 1 vowels, then one of 19: k = 5 marks the third word; the
    // fourth and fifth still hold 20, k = 2 marks the fifth.
    for (int i = 0; i < 4; ++i) AddWord(root(), "ba");
    AddWord(root(), std::string(19, 'u'));
    AddWord(root(), "x");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "", "short", "", "short", "long"}));
}

TEST_F(Word2PhraseTest, SplitRechecksBeforeTheNextWord) {
    // Six vowel-free words, then one of 20: k = 7 marks the fourth; the fifth,
    // sixth and seventh still hold 20, k = 3 marks the sixth; the seventh
    // alone still holds 20 and is marked itself.
    Words(6, "x");
    AddWord(root(), std::string(20, 'e'));
    AddWord(root(), "x");
    Run();
    EXPECT_EQ(Delays(), Expect({"", "", "", "short", "", "short", "short", "long"}));
}

// The list fills at index 127, one word before the break ends the stretch. The mark at 64 must
// still be there, though no further word joins the phrase after "y".
TEST_F(Word2PhraseTest, FullListSplitsEvenWhenTheStretchEndsThere) {
    Words(128, "x");
    AddWord(root(), "y");
    Break();
    AddWord(root(), "z");
    Run();
    EXPECT_EQ(Delays(), ExpectAt(130, {{64, "short"}, {128, "break"}, {129, "long"}}));
}

TEST_F(Word2PhraseTest, FullListAtTheLastWord) {
    Words(128, "x");
    Run();
    EXPECT_EQ(Delays(), ExpectAt(128, {{64, "short"}, {127, "long"}}));
}

// The long-phrase rule as a pass of its own over every word, as the step's
// walk feeds it.
void SplitLongPhrases(Item root) {
    const char16_t *word_tag = WordTagName();
    // The object carries the listed words and their vowels from one Take to the next, so one
    // object serves one utterance and the words must come in document order.
    nlpda::LongPhraseSplit split;
    for (Item word = utt_walk_next_tag(root, root, 1, word_tag); word != nullptr;
         word = utt_walk_next_tag(word, root, 1, word_tag))
        split.Take(word, item_feat_present(word, nlpda::kDelayKey) != 0);
    // Take cannot know that a word is the last one; the "long" on the final word depends on this
    // call after the walk.
    split.End();
}

// Gives the same delays as the whole step on ten such words, but no "break" feature, which is set
// outside the splitting rule.
TEST_F(Word2PhraseTest, SplitLongPhrasesAloneMarksOnlyDelays) {
    Words(10, "kage");
    SplitLongPhrases(root());
    EXPECT_EQ(Delays(), Expect({"", "", "", "", "", "short", "", "", "", "long"}));
    EXPECT_EQ(Breaks(), Values(10, kNone));
}

// Each copy calls for a split, punctuation, a break and its time. In the first copy the tenth
// "kage" makes twenty vowels and the sixth is marked. Later copies begin with the "slut" before
// them still listed, so the tenth "kage" makes 21 with k = 11, and index 5 is the fifth "kage".
void BuildMixedUtterance(Item root, int copies) {
    for (int i = 0; i < copies; ++i) {
        for (int w = 0; w < 12; ++w) AddWord(root, "kage");
        AddToken(root, "punc", ",");
        Add(root, {{"tag", "break"}, {"time", "1s"}});
        AddWord(root, "slut");
    }
}

TEST(Word2PhraseAllocation, EveryFailedAllocationIsPassedOver) {
    LangInterface iface = nlpda_test::TestInterface();
    // Fills the two callback places of the sweep with nothing, as this test has no steps of its
    // own to add there.
    const auto nothing_more = [](Item, int) {};
    const unsigned long failures_tried = nlpda_test::SweepFailedAllocations(
        40, BuildMixedUtterance, [&iface](Item root) { return DA_Word2Phrase(&iface, root); }, nothing_more,
        nothing_more);
    // Guards against an empty success: a sweep in which no allocation was made to fail would
    // otherwise pass without having tried anything.
    EXPECT_GT(failures_tried, 0u);
}

}  // namespace
