// SPDX-License-Identifier: Apache-2.0
// Token-to-word expansion: words under tokens, aliases and phoneme items,
// digit spelling and question flags, on trees built with the utility library.
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tree_fixture.h"
#include "words/digit_names.h"

namespace {

using nlpda_test::Add;
using nlpda_test::AddToken;
using nlpda_test::AddWord;
using nlpda_test::AllWithTag;
using nlpda_test::Feat;
using nlpda_test::FeatOfAll;
using nlpda_test::U8;
using nlpda_test::Utterance;

using Names = std::vector<std::string>;

// The names of the word items that are daughters of parent, in order.
Names WordsUnder(Item parent) {
    Names names;
    for (Item d = item_daughter(parent); d; d = item_next(d))
        if (Feat(d, "tag") == "word") names.push_back(Feat(d, "name"));
    return names;
}

class Token2WordTest : public ::testing::Test {
  protected:
    void Run() { EXPECT_EQ(DA_Token2Word(&iface_, root()), 0); }
    Item root() const { return utt_.root(); }
    Names AllWords() const { return FeatOfAll(root(), WordTagName(), "name"); }
    Names AllFlags() const { return FeatOfAll(root(), WordTagName(), "flag"); }

    Utterance utt_;
    LangInterface iface_ = nlpda_test::TestInterface();
};

TEST(DigitNamesTable, RowsAreTheDigitNamesZeroFilled) {
    const char *expected[] = {"nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"};
    for (size_t d = 0; d < nlpda::kDigitCount; ++d) {
        EXPECT_EQ(U8(nlpda::DigitNames[d]), expected[d]) << d;
        // The rest of each row behind the name must be zero: for "nul" that is from unit 3 to the
        // end of the row.
        for (size_t u = std::char_traits<char16_t>::length(nlpda::DigitNames[d]); u < nlpda::kDigitNameUnits; ++u)
            EXPECT_EQ(nlpda::DigitNames[d][u], 0) << d << "/" << u;
    }
}

TEST_F(Token2WordTest, RoadOfOneSentence) {
    Item kom = AddToken(root(), "text", "Kom");
    Item du = AddToken(root(), "text", "du");
    Item three = AddToken(root(), "digit", "3");
    Item stop = AddToken(root(), "punc", ".");
    Item maj = AddToken(root(), "text", "maj");
    Item question = AddToken(root(), "punc", "?");
    Run();
    EXPECT_EQ(WordsUnder(kom), Names{"Kom"});
    EXPECT_EQ(WordsUnder(du), Names{"du"});
    EXPECT_EQ(WordsUnder(three), Names{"tre"});
    EXPECT_EQ(WordsUnder(maj), Names{"maj"});
    EXPECT_EQ(AllWords(), (Names{"Kom", "du", "tre", "maj"}));
    // The "?" reaches past the full stop: it flags "maj" and also "tre", "du" and "Kom" of the
    // sentence before.
    EXPECT_EQ(AllFlags(), Names(4, "question"));
    EXPECT_EQ(Feat(question, "flag"), "question");
    EXPECT_EQ(Feat(stop, "flag"), "<none>");
    EXPECT_TRUE(WordsUnder(stop).empty());
    EXPECT_TRUE(WordsUnder(question).empty());
}

struct DigitCase {
    const char *text;
    Names words;
};

// In the test's name: the digit text.
void PrintTo(const DigitCase &c, std::ostream *os) { *os << nlpda_test::Shown(c.text); }

class DigitTokenTest : public Token2WordTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitTokenTest, SpellsEachDigitInOrder) {
    Item token = AddToken(root(), "digit", GetParam().text);
    Run();
    EXPECT_EQ(WordsUnder(token), GetParam().words);
}

// "/" and ":" are the units right before "0" and right after "9", so they catch a range test that
// is off by one.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitTokenTest,
    ::testing::Values(DigitCase{"907", {"ni", "nul", "syv"}},
                      DigitCase{"0123456789", {"nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"}},
                      DigitCase{"", {}},
                      // Units without a row make no word; the digits around them still do.
                      DigitCase{"4a-\xC2\xBD/:5", {"fire", "fem"}}, DigitCase{"\xEF\xBC\x91", {}}));

TEST_F(Token2WordTest, TextTokenMakesOneWordAfterItsDaughters) {
    Item token = AddToken(root(), "text", "hus");
    Run();
    // The token then holds the text item and the word, in that order: the word goes behind the
    // daughter it was read from, and nothing follows.
    Item text = item_daughter(token);
    Item word = item_next(text);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(Feat(word, "tag"), "word");
    EXPECT_EQ(Feat(word, "name"), "hus");
    EXPECT_EQ(item_next(word), nullptr);
}

TEST_F(Token2WordTest, TextTokenDoesNotTestItsDaughtersTag) {
    Item token = Add(root(), {{"tag", "token"}, {"type", "text"}});
    // The daughter's tag matters for untyped tokens; with type "text" the word is made although a
    // tag is set.
    Add(token, {{"tag", "x"}, {"text", "bil"}});
    Run();
    EXPECT_EQ(WordsUnder(token), Names{"bil"});
}

TEST_F(Token2WordTest, TokensWithoutTheirDaughterMakeNothing) {
    for (const char *type : {"text", "digit", "punc"}) Add(root(), {{"tag", "token"}, {"type", type}});
    Add(root(), {{"tag", "token"}});
    Run();
    EXPECT_TRUE(AllWords().empty());
}

TEST_F(Token2WordTest, DaughterWithoutTextGivesAWordWithoutName) {
    Item text_token = Add(root(), {{"tag", "token"}, {"type", "text"}});
    Add(text_token, {{"other", "x"}});
    Item untyped = Add(root(), {{"tag", "token"}});
    Add(untyped, {{"other", "x"}});
    Item digit = Add(root(), {{"tag", "token"}, {"type", "digit"}});
    Add(digit, {{"other", "x"}});
    Run();
    const auto words = AllWithTag(root(), WordTagName());
    // Two words from three tokens: the text token and the untyped one each make a word even
    // without a text to name it, while the digit token has no digits to spell.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(item_parent(words[0]), text_token);
    EXPECT_EQ(item_parent(words[1]), untyped);
    for (Item w : words) EXPECT_FALSE(item_feat_present(w, "name"));
}

TEST_F(Token2WordTest, UntypedTokenSpeaksAnUntaggedDaughter) {
    Item plain = Add(root(), {{"tag", "token"}});
    Add(plain, {{"text", "sol"}});
    Item tagged = Add(root(), {{"tag", "token"}});
    // The tag keeps the untyped token from speaking this daughter, and as a substitution without
    // an alias the daughter makes no word of its own either.
    Add(tagged, {{"tag", "sub"}, {"text", "mane"}});
    Run();
    EXPECT_EQ(WordsUnder(plain), Names{"sol"});
    EXPECT_TRUE(WordsUnder(tagged).empty());
    EXPECT_EQ(AllWords(), Names{"sol"});
}

TEST_F(Token2WordTest, OtherTypesMakeNothing) {
    AddToken(root(), "word", "hus");
    // Types are compared with case, and an empty type is not the same as none: an untyped token
    // would have spoken "hus".
    AddToken(root(), "Text", "hus");
    AddToken(root(), "", "hus");
    Run();
    EXPECT_TRUE(AllWords().empty());
}

TEST_F(Token2WordTest, ItemsOfAnotherLanguageGetNoWords) {
    Item english = Add(root(), {{"xml:lang", "en-US"}});
    AddToken(english, "text", "house");
    AddToken(english, "digit", "12");
    Add(english, {{"tag", "sub"}, {"alias", "ten"}});
    Item phoneme = Add(english, {{"tag", "phoneme"}, {"ph", "x"}});
    Add(phoneme, {{"text", "tomato"}});
    Item own = Add(root(), {{"tag", "token"}, {"type", "text"}, {"xml:lang", "en-GB"}});
    Add(own, {{"text", "road"}});
    // The nearest "xml:lang" decides: a Danish token inside English text is read.
    Item back = Add(english, {{"xml:lang", "da-DK"}});
    AddToken(back, "text", "vej");
    Run();
    EXPECT_EQ(AllWords(), Names{"vej"});
}

TEST_F(Token2WordTest, QuestionFlagsEveryEarlierWord) {
    for (const char *w : {"Han", "kom"}) AddToken(root(), "text", w);
    Item stop = AddToken(root(), "punc", ".");
    for (const char *w : {"Kommer", "du"}) AddToken(root(), "text", w);
    Item question = AddToken(root(), "punc", "?");
    Run();
    // The walk does not end at the full stop, so the two words of the first sentence are flagged
    // along with the two of the question.
    EXPECT_EQ(AllFlags(), Names(4, "question"));
    EXPECT_EQ(Feat(question, "flag"), "question");
    EXPECT_EQ(Feat(stop, "flag"), "<none>");
}

TEST_F(Token2WordTest, OnlyAWholeQuestionMarkFlags) {
    AddToken(root(), "text", "ja");
    for (const char *mark : {".", "?!", "!?", "", "\xC2\xBF"}) AddToken(root(), "punc", mark);
    Item text_question = AddToken(root(), "text", "?");
    Run();
    for (Item token : AllWithTag(root(), TokenTagName())) EXPECT_EQ(Feat(token, "flag"), "<none>");
    // A "text" token that holds "?" is a word, not a question mark.
    EXPECT_EQ(WordsUnder(text_question), Names{"?"});
    EXPECT_EQ(AllFlags(), Names(2, "<none>"));
}

TEST_F(Token2WordTest, WordsAfterTheLastQuestionMarkStayUnflagged) {
    AddToken(root(), "text", "a");
    AddToken(root(), "punc", "?");
    AddToken(root(), "text", "b");
    AddToken(root(), "digit", "12");
    AddToken(root(), "punc", "?");
    AddToken(root(), "text", "c");
    Run();
    EXPECT_EQ(AllWords(), (Names{"a", "b", "en", "to", "c"}));
    // The first mark has "a" before it; the second has "b" and the two words of "12" as well. No
    // mark follows "c", so nothing walks back over it.
    EXPECT_EQ(AllFlags(), (Names{"question", "question", "question", "question", "<none>"}));
}

TEST_F(Token2WordTest, QuestionWalkGoesPastOtherLanguagesAndSkippedMarks) {
    AddWord(root(), "host");
    Item english = Add(root(), {{"xml:lang", "en-US"}});
    AddWord(english, "word");
    Item english_question = AddToken(english, "punc", "?");
    // Refused for its language, so the word it would have given is missing from AllWords below.
    // "word" under the same item came with the tree and is flagged by the Danish mark.
    AddToken(english, "text", "not-made");
    AddToken(root(), "punc", "?");
    Run();
    // The English "?" is skipped: it flags nothing and ends no later walk.
    EXPECT_EQ(Feat(english_question, "flag"), "<none>");
    EXPECT_EQ(AllWords(), (Names{"host", "word"}));
    EXPECT_EQ(AllFlags(), Names(2, "question"));
}

TEST_F(Token2WordTest, WordsMadeByLaterPassesGetNoFlag) {
    Item sub = Add(root(), {{"tag", "sub"}, {"alias", "FN"}});
    Item phoneme = Add(root(), {{"tag", "phoneme"}, {"ph", "x"}});
    Add(phoneme, {{"text", "tomat"}});
    // This word is in the tree before the run, so the mark finds it. The alias and phoneme words
    // stand further forward but are made only after the token pass.
    AddWord(root(), "host");
    AddToken(root(), "text", "token");
    AddToken(root(), "punc", "?");
    Run();
    EXPECT_EQ(WordsUnder(sub), Names{"FN"});
    EXPECT_EQ(WordsUnder(phoneme), Names{"tomat"});
    for (Item w : AllWithTag(root(), WordTagName())) {
        const bool made_later = item_parent(w) == sub || item_parent(w) == phoneme;
        EXPECT_EQ(Feat(w, "flag"), made_later ? "<none>" : "question") << Feat(w, "name");
    }
}

TEST_F(Token2WordTest, QuestionReachesWordsNestedUnderEarlierQuestionMarks) {
    AddWord(root(), "first");
    Item outer = AddToken(root(), "punc", "?");
    // In document order "inner" comes after the outer mark, so that mark's walk back reaches
    // "first" but not this word. The second mark has to flag it, so it is not enough to assume
    // that everything up to the end of the outer token was flagged already.
    Item inner = AddToken(outer, "text", "inner");
    AddToken(root(), "punc", "?");
    Run();
    EXPECT_EQ(WordsUnder(inner), Names{"inner"});
    EXPECT_EQ(AllFlags(), Names(2, "question"));
}

struct AliasCase {
    const char *alias;
    Names words;
};

// In the test's name: the alias.
void PrintTo(const AliasCase &c, std::ostream *os) { *os << nlpda_test::Shown(c.alias); }

class AliasTest : public Token2WordTest, public ::testing::WithParamInterface<AliasCase> {};

TEST_P(AliasTest, LetterRunsBecomeWords) {
    Item sub = Add(root(), {{"tag", "sub"}, {"alias", GetParam().alias}});
    Run();
    EXPECT_EQ(WordsUnder(sub), GetParam().words);
}

// "x1y$z" shows that a digit or a sign ends a word just as a space does, and "12 - 7 ?" that an
// alias without letters makes none.
INSTANTIATE_TEST_SUITE_P(Aliases, AliasTest,
                         ::testing::Values(AliasCase{"Dansk 3. plads", {"Dansk", "plads"}}, AliasCase{"", {}},
                                           AliasCase{"bl\xC3\xA5 b\xC3\xA6r", {"bl\xC3\xA5", "b\xC3\xA6r"}},
                                           AliasCase{"x1y$z", {"x", "y", "z"}}, AliasCase{"12 - 7 ?", {}},
                                           // ö is no letter of the class: it cuts the run.
                                           AliasCase{"k\xC3\xB6kken", {"k", "kken"}}));

TEST_F(Token2WordTest, SubstitutionWithoutAliasGetsNoWord) {
    Item sub = Add(root(), {{"tag", "sub"}});
    Add(sub, {{"text", "FN"}});
    Run();
    EXPECT_TRUE(AllWords().empty());
}

// The length of one unbroken run of letters, and the lengths of the words it must be cut into, in
// order.
struct LongRunCase {
    size_t letters;
    std::vector<size_t> pieces;
};

// In the test's name: the length of the run.
void PrintTo(const LongRunCase &c, std::ostream *os) { *os << c.letters << " letters"; }

class LongAliasRunTest : public Token2WordTest, public ::testing::WithParamInterface<LongRunCase> {};

TEST_P(LongAliasRunTest, SplitsIntoConsecutiveWordsOfAtMost1023Units) {
    std::string run;
    // The letters cycle through the alphabet, so a unit lost, doubled or moved at a cut shows when
    // the pieces are joined again.
    for (size_t i = 0; i < GetParam().letters; ++i) run += static_cast<char>('a' + i % 26);
    // "x" and "y" stand around the run to show that the cutting leaves its neighbours whole; they
    // are the 2 added to the count below.
    Item sub = Add(root(), {{"tag", "sub"}, {"alias", "x " + run + " y"}});
    Run();
    const Names words = WordsUnder(sub);
    ASSERT_EQ(words.size(), GetParam().pieces.size() + 2);
    EXPECT_EQ(words.front(), "x");
    EXPECT_EQ(words.back(), "y");
    std::string joined;
    for (size_t i = 0; i < GetParam().pieces.size(); ++i) {
        EXPECT_EQ(words[i + 1].size(), GetParam().pieces[i]) << i;
        joined += words[i + 1];
    }
    EXPECT_EQ(joined, run);
}

// 1023 is the longest run that stays whole; 1024 leaves a word of one unit, 2046 splits evenly
// with no empty word behind it, and 2500 leaves 454.
INSTANTIATE_TEST_SUITE_P(Lengths, LongAliasRunTest,
                         ::testing::Values(LongRunCase{1023, {1023}}, LongRunCase{1024, {1023, 1}},
                                           LongRunCase{2046, {1023, 1023}}, LongRunCase{2500, {1023, 1023, 454}}));

// A tokenizer that answers the same thing at every position, and records
// where it was asked.
struct ScriptedTokenizer {
    int32_t length;
    TokenType type;
    // Not owned; the test's vector must live until the run is over.
    std::vector<size_t> *offsets;
    // The alias as stored in the item. Offsets are text minus start, which means something only if
    // the step hands over pointers into that same string and not into a copy.
    const char16_t *start;
};
// A plain function pointer cannot carry state, so the tokenizer finds its script here. It must be
// set before the run and is cleared afterwards.
ScriptedTokenizer *g_script = nullptr;

int32_t ScriptedGetToken(LangInterface *, const char16_t *text, TokenType *type) {
    g_script->offsets->push_back(static_cast<size_t>(text - g_script->start));
    *type = g_script->type;
    return g_script->length;
}

struct CursorCase {
    int32_t length;
    TokenType type;
    // Where the tokenizer must be asked, in units from the start of the alias.
    std::vector<size_t> offsets;
    Names words;
};

// In the test's name: what the tokenizer answers.
void PrintTo(const CursorCase &c, std::ostream *os) { *os << "length " << c.length << " type " << c.type; }

class AliasCursorTest : public Token2WordTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(AliasCursorTest, MovesByTheTokenLengthAndNeverPastTheEnd) {
    Item sub = Add(root(), {{"tag", "sub"}, {"alias", "abcdefgh"}});
    std::vector<size_t> offsets;
    ScriptedTokenizer script{GetParam().length, GetParam().type, &offsets, item_feat_wstring(sub, "alias")};
    g_script = &script;
    iface_.GetToken = ScriptedGetToken;
    Run();
    g_script = nullptr;
    EXPECT_EQ(offsets, GetParam().offsets);
    EXPECT_EQ(WordsUnder(sub), GetParam().words);
}

// The alias has 8 units. Length 3 asks at 0, 3 and 6, and the last word is clipped to "gh";
// INT32_MAX is clipped to the whole alias. Length 0 moves by one unit and makes no word. A
// negative length moves by its magnitude, also without a word; INT32_MIN, whose magnitude does not
// fit an int32_t, ends the alias after one call. Digits of length 5 ask at 0 and 5 and stop there,
// as 10 is past the end.
INSTANTIATE_TEST_SUITE_P(Results, AliasCursorTest,
                         ::testing::Values(CursorCase{3, TOKEN_LETTERS, {0, 3, 6}, {"abc", "def", "gh"}},
                                           CursorCase{INT32_MAX, TOKEN_LETTERS, {0}, {"abcdefgh"}},
                                           CursorCase{0, TOKEN_LETTERS, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
                                           CursorCase{-3, TOKEN_LETTERS, {0, 3, 6}, {}},
                                           CursorCase{-3, TOKEN_OTHER, {0, 3, 6}, {}},
                                           CursorCase{INT32_MIN, TOKEN_LETTERS, {0}, {}},
                                           CursorCase{5, TOKEN_DIGITS, {0, 5}, {}}));

TEST_F(Token2WordTest, PhonemeItemSpeaksItsWrittenForm) {
    Item phoneme = Add(root(), {{"tag", "phoneme"}, {"ph", "t o m a t"}});
    Add(phoneme, {{"text", "tomat"}});
    Item tagged = Add(root(), {{"tag", "phoneme"}, {"ph", "x"}});
    Add(tagged, {{"tag", "token"}, {"text", "nej"}});
    Add(root(), {{"tag", "phoneme"}, {"ph", "x"}});
    Item nameless = Add(root(), {{"tag", "phoneme"}, {"ph", "x"}});
    Add(nameless, {{"other", "x"}});
    Run();
    EXPECT_EQ(WordsUnder(phoneme), Names{"tomat"});
    EXPECT_EQ(WordsUnder(tagged), Names{});
    const auto words = AllWithTag(root(), WordTagName());
    // Of the four phoneme items, the one with a tagged daughter and the one without a daughter
    // give nothing; a daughter without text still gives a word, just without a name. The "ph"
    // value is not spoken.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(item_parent(words[1]), nameless);
    EXPECT_FALSE(item_feat_present(words[1], "name"));
}

TEST_F(Token2WordTest, PassesRunInOrderUnderEachItem) {
    // Each pass appends after the daughters already there: under a
    // substitution that holds a token and a phoneme item, the alias words
    // come after both, and after the words made for them.
    Item sub = Add(root(), {{"tag", "sub"}, {"alias", "en to"}});
    AddToken(sub, "text", "inde");
    Item phoneme = Add(sub, {{"tag", "phoneme"}, {"ph", "x"}});
    Add(phoneme, {{"text", "fon"}});
    Run();
    // The words made for the token and the phoneme item hang under those items, so this list holds
    // just the alias words.
    EXPECT_EQ(WordsUnder(sub), (Names{"en", "to"}));
    EXPECT_EQ(AllWords(), (Names{"inde", "fon", "en", "to"}));
}

TEST_F(Token2WordTest, TokensNestedUnderATokenGetTheirWordsToo) {
    // The outer token's words come after its daughters, so the walk meets
    // the nested tokens (and their words) before it steps over the outer ones.
    Item outer = AddToken(root(), "digit", "12");
    Item inner = AddToken(outer, "text", "inde");
    Item innermost = AddToken(inner, "digit", "3");
    Item after = AddToken(root(), "text", "efter");
    Run();
    EXPECT_EQ(WordsUnder(outer), (Names{"en", "to"}));
    EXPECT_EQ(WordsUnder(inner), Names{"inde"});
    EXPECT_EQ(WordsUnder(innermost), Names{"tre"});
    EXPECT_EQ(WordsUnder(after), Names{"efter"});
    // Innermost first: "3" becomes "tre" inside the inner token, then the inner token's own word
    // follows, then the two of the outer token.
    EXPECT_EQ(AllWords(), (Names{"tre", "inde", "en", "to", "efter"}));
}

TEST_F(Token2WordTest, SubstitutionsAndPhonemesDeepInTheTreeAreFound) {
    // The first of each sits below tokens, after words were made in front of
    // them; every later one is found from there.
    AddToken(root(), "text", "først");
    Item token = AddToken(root(), "digit", "7");
    Item phoneme = Add(token, {{"tag", "phoneme"}, {"ph", "x"}});
    Add(phoneme, {{"text", "fon"}});
    Item sub = Add(token, {{"tag", "sub"}, {"alias", "et"}});
    Item later_sub = Add(root(), {{"tag", "sub"}, {"alias", "to"}});
    Item later_phoneme = Add(later_sub, {{"tag", "phoneme"}, {"ph", "y"}});
    Add(later_phoneme, {{"text", "fon2"}});
    Run();
    EXPECT_EQ(WordsUnder(token), Names{"syv"});
    EXPECT_EQ(WordsUnder(phoneme), Names{"fon"});
    EXPECT_EQ(WordsUnder(sub), Names{"et"});
    EXPECT_EQ(WordsUnder(later_sub), Names{"to"});
    EXPECT_EQ(WordsUnder(later_phoneme), Names{"fon2"});
    // "syv" comes after "fon" and "et" because a token's word goes behind its daughters, even
    // though the token pass runs first. In the same way "to" follows "fon2".
    EXPECT_EQ(AllWords(), (Names{"først", "fon", "et", "syv", "fon2", "to"}));
}

TEST_F(Token2WordTest, EmptyUtteranceAndNullArgumentsReturnZero) {
    Run();
    // A fresh root carries one feature, and the run must add neither a feature nor a daughter to
    // it.
    EXPECT_EQ(item_feat_count(root()), 1u);
    EXPECT_EQ(item_daughter(root()), nullptr);
    EXPECT_EQ(DA_Token2Word(nullptr, root()), 0);
    EXPECT_EQ(DA_Token2Word(&iface_, nullptr), 0);
}

// Builds an utterance that uses every pass, repeated copies times.
void BuildMixedUtterance(Item root, int copies) {
    // Each copy gives 7 words: "Kom", "fire" and "to" for 42, "FN" and "x" from the alias,
    // "tomat", and "ja". The allocation test counts on this number, so a change here needs a
    // change there.
    for (int i = 0; i < copies; ++i) {
        AddToken(root, "text", "Kom");
        AddToken(root, "digit", "42");
        Add(root, {{"tag", "sub"}, {"alias", "FN 2 x"}});
        Item phoneme = Add(root, {{"tag", "phoneme"}, {"ph", "x"}});
        Add(phoneme, {{"text", "tomat"}});
        AddToken(root, "punc", "?");
        AddToken(root, "text", "ja");
    }
}

TEST(Token2WordAllocation, EveryFailedAllocationIsPassedOver) {
    LangInterface iface = nlpda_test::TestInterface();
    // Runs the step on the mixed utterance while allocations fail. The first check wants exactly 7
    // words per copy; the second takes any number up to that, since a word that could not be
    // stored may be missing but no extra one may appear.
    const unsigned long failures_tried = nlpda_test::SweepFailedAllocations(
        40, BuildMixedUtterance, [&iface](Item root) { return DA_Token2Word(&iface, root); },
        [](Item root, int copies) { EXPECT_EQ(FeatOfAll(root, WordTagName(), "name").size(), 7u * copies); },
        // Whatever could not be stored is missing; the rest is whole.
        [](Item root, int copies) { EXPECT_LE(AllWithTag(root, WordTagName()).size(), 7u * copies) << copies; });
    // A sweep that never made an allocation fail would pass without testing anything.
    EXPECT_GT(failures_tried, 0u);
}

}  // namespace
