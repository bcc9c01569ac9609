// SPDX-License-Identifier: Apache-2.0
// The word-to-phone step against a recording host lexicon: the lookup
// protocol, the pronunciation buffer, phoneme markup, languages and the coda
// marks.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pron_fixture.h"

namespace {

using nlpda_test::Add;
using nlpda_test::AddWord;
using nlpda_test::Feat;
using nlpda_test::Layout;
using nlpda_test::U16;
using nlpda_test::Utterance;

// One LookupPron call as the host saw it.
struct Call {
    // Filled from `this`, so it is the pointer the library handed back, after the cast in
    // FakeLookupPron.
    void *user_data;
    uint16_t lexicon_id;
    // A copy, so it can be compared after the run whatever happens to the word's storage. A null
    // word is recorded as "<null>", which keeps it distinct from an empty one.
    std::u16string word;
    // Null on a length query, non-null on a fill. The tests compare this address between calls and
    // never read through it, as the buffer may be gone once the step returns.
    char *buffer;
    int32_t arg5, arg6, arg7;
    unsigned long allocations;  // the library's allocation count at the call
};

// A host lexicon answering from a map and recording every call.
struct FakeLexicon {
    // Word to pronunciation text, whose size in bytes is the announced length. A word that is
    // absent here answers 0 to the length query.
    std::map<std::u16string, std::string> prons;
    // Affects the length query alone; a fill would still copy the whole text from prons.
    std::map<std::u16string, int32_t> announced;  // a length other than the text's
    // When false, the byte after the text keeps whatever an earlier word left in the buffer.
    bool write_terminator = true;
    // Empty means no failure is armed.
    std::u16string fail_allocation_after_length_of;  // then the next library allocation fails
    // What a fill returns, kept apart from the length so a test can make the two disagree.
    int32_t second_result = 0;
    std::vector<Call> calls;

    // Plays both halves of the protocol. A null buffer asks for the length and writes nothing; any
    // other buffer receives the text. The call is recorded first, so a query that ends early is
    // still counted.
    int32_t Lookup(uint16_t id, const char16_t *word, char *buffer, int32_t a5, int32_t a6, int32_t a7) {
        // The allocation count is read on entry. The difference between a word's length query and
        // its fill is therefore what the library allocated to make room in between.
        calls.push_back(
            {this, id, word ? std::u16string(word) : u"<null>", buffer, a5, a6, a7, nuv_allocation_count()});
        // A null word is looked up as the empty string, because a std::u16string cannot be built
        // from a null pointer.
        const std::u16string key = word ? word : u"";
        const auto found = prons.find(key);
        const auto length = announced.find(key);
        if (buffer == nullptr) {
            // Armed during the length query, so the next library allocation after this return is
            // the one that fails. The empty key is excluded because an unset field is empty too.
            if (!key.empty() && key == fail_allocation_after_length_of) nuv_fail_allocation(1);
            // An announced length wins over the real size, even for a word that has a
            // pronunciation.
            if (length != announced.end()) return length->second;
            return found == prons.end() ? 0 : static_cast<int32_t>(found->second.size());
        }
        if (found != prons.end()) {
            // Copies the full stored text without checking the room, so the buffer must hold its
            // size plus one for the terminator. A test that announces less than the real size must
            // expect no fill, as the one with -3 does.
            std::memcpy(buffer, found->second.data(), found->second.size());
            if (write_terminator) buffer[found->second.size()] = '\0';
        }
        // Returned for an unknown word as well, since a fill does not report whether anything was
        // copied.
        return second_result;
    }
};

// The host context takes a plain function pointer, so this forwards to the object passed as
// user_data. That pointer must be a FakeLexicon.
int32_t FakeLookupPron(void *user_data, uint16_t id, const char16_t *word, char *buffer, int32_t a5, int32_t a6,
                       int32_t a7) {
    return static_cast<FakeLexicon *>(user_data)->Lookup(id, word, buffer, a5, a6, a7);
}

// Fills up with trailing spaces, which separate symbols and add none: Padded("a", 1023) is "a" and
// 1022 spaces and still reads as one vowel. The length must not be below the size of the text, or
// the unsigned subtraction wraps.
std::string Padded(const std::string &pron, size_t length) { return pron + std::string(length - pron.size(), ' '); }

class Word2PhoneTest : public ::testing::Test {
  protected:
    // Runs the step over the whole utterance; both lookups and coda marks are finished when it
    // returns.
    int32_t Run() { return DA_Word2Phone(&iface_, utt_.root()); }

    // A Danish word the lexicon knows.
    Item KnownWord(const std::string &name, const std::string &pron) {
        lexicon_.prons[U16(name)] = pron;
        return AddWord(utt_.root(), name);
    }

    // A word inside phoneme markup with the given "ph".
    Item PhonemeWord(const std::string &name, const std::string &ph) {
        // The phoneme item has to be the word's direct parent, because that is the item the step
        // consults.
        Item phoneme = Add(utt_.root(), {{"tag", "phoneme"}, {"ph", ph}});
        return AddWord(phoneme, name);
    }

    // Counts calls, not words: a word that is found costs two, one for the length and one for the
    // text, and an unknown word costs one.
    size_t CallsFor(const std::string &name) const {
        size_t n = 0;
        for (const Call &call : lexicon_.calls) n += call.word == U16(name);
        return n;
    }

    // The order of these members matters: host_ takes the address of lexicon_ and iface_ is built
    // from the address of host_, so each must be declared after what it points to.
    Utterance utt_;
    FakeLexicon lexicon_;
    HostContext host_{&lexicon_, FakeLookupPron, nullptr, nullptr};
    // The id is wider than 16 bits on purpose, so that the cut to 0x2345 shows in the recorded
    // calls.
    LangInterface iface_ = nlpda_test::TestInterface(&host_, 0x12345);
};

TEST_F(Word2PhoneTest, AsksTheHostTwiceWithTheProtocolArguments) {
    Item word = KnownWord("hund", "h u n !");
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(lexicon_.calls.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Call &call = lexicon_.calls[i];
        EXPECT_EQ(call.user_data, &lexicon_);
        // 0x12345 & 0xFFFF is 0x2345.
        EXPECT_EQ(call.lexicon_id, 0x2345);
        EXPECT_EQ(call.word, u"hund");
        EXPECT_EQ(call.arg5, 0);
        EXPECT_EQ(call.arg6, 1);
        EXPECT_EQ(call.arg7, 0);
    }
    EXPECT_EQ(lexicon_.calls[0].buffer, nullptr);
    EXPECT_NE(lexicon_.calls[1].buffer, nullptr);
    // The "!" makes no phone of its own: it joins the n as the stod, and the coda mark goes in
    // between.
    EXPECT_EQ(Layout(word), "h u n̚ˀ");
}

TEST_F(Word2PhoneTest, PassesTheLowSixteenBitsOfTheLexiconId) {
    // The values sit on both sides of the cut: 0xFFFF passes unchanged, 0x10000 becomes 0 and
    // 0x7FFFFFFF becomes 0xFFFF.
    for (int32_t id : {0, 0x7FFF, 0xFFFF, 0x10000, 0x7FFFFFFF}) {
        SCOPED_TRACE(id);
        lexicon_.calls.clear();
        iface_.lexicon_id = id;
        // A fresh tree for each id holds one word. The lexicon does not know "x", so exactly one
        // length query is expected.
        Utterance utt;
        AddWord(utt.root(), "x");
        DA_Word2Phone(&iface_, utt.root());
        ASSERT_EQ(lexicon_.calls.size(), 1u);
        EXPECT_EQ(lexicon_.calls[0].lexicon_id, static_cast<uint16_t>(id & 0xFFFF));
    }
}

TEST_F(Word2PhoneTest, AWordTheLexiconDoesNotKnowCostsOneCallAndGetsNothing) {
    Item unknown = AddWord(utt_.root(), "xyz");
    // This word does have a text, so it is the negative length alone that must stop the step
    // before the fill.
    Item negative = KnownWord("neg", "a");
    lexicon_.announced[u"neg"] = -3;
    Run();
    EXPECT_EQ(CallsFor("xyz"), 1u);
    EXPECT_EQ(CallsFor("neg"), 1u);
    EXPECT_EQ(item_daughter(unknown), nullptr);
    EXPECT_EQ(item_daughter(negative), nullptr);
}

TEST_F(Word2PhoneTest, AsksForEveryWordInDocumentOrder) {
    // The first word lies one level deeper than the second, so the order expected below is that of
    // a depth-first walk, not of levels. Each word's two calls come together before the next word
    // is asked for.
    Item token = Add(utt_.root(), {{"tag", "token"}});
    lexicon_.prons[u"en"] = "e: n";
    lexicon_.prons[u"to"] = "t o:";
    Item first = AddWord(token, "en");
    Item second = AddWord(utt_.root(), "to");
    Run();
    ASSERT_EQ(lexicon_.calls.size(), 4u);
    EXPECT_EQ(lexicon_.calls[0].word, u"en");
    EXPECT_EQ(lexicon_.calls[1].word, u"en");
    EXPECT_EQ(lexicon_.calls[2].word, u"to");
    EXPECT_EQ(lexicon_.calls[3].word, u"to");
    EXPECT_EQ(Layout(first), "eː n̚");
    EXPECT_EQ(Layout(second), "ʦ oː");
}

TEST_F(Word2PhoneTest, WordsWithoutANameAreNotLookedUp) {
    // A missing name and an empty one are separate cases, and neither may reach the host.
    Item nameless = Add(utt_.root(), {{"tag", "word"}});
    Item empty = AddWord(utt_.root(), "");
    Run();
    EXPECT_TRUE(lexicon_.calls.empty());
    EXPECT_EQ(item_daughter(nameless), nullptr);
    EXPECT_EQ(item_daughter(empty), nullptr);
}

TEST_F(Word2PhoneTest, TheSecondResultIsNotLookedAt) {
    // A negative result from the fill must not discard the text, whose length is already known
    // from the first call.
    lexicon_.second_result = -1;
    Item word = KnownWord("sol", "s o: l");
    Run();
    EXPECT_EQ(Layout(word), "s oː l̚");
}

TEST_F(Word2PhoneTest, ThePronunciationBufferGrowsOnlyWhenItMustAndIsReused) {
    Item fits = KnownWord("fits", Padded("a", 1023));
    Item grows = KnownWord("grows", Padded("i", 1024));
    Item reuses = KnownWord("reuses", Padded("u", 10));
    Run();
    // Three words with two calls each: even indexes are length queries and odd ones are fills.
    ASSERT_EQ(lexicon_.calls.size(), 6u);
    const auto &calls = lexicon_.calls;
    // 1023 bytes and the terminator fill the first buffer exactly.
    EXPECT_EQ(calls[1].allocations, calls[0].allocations);
    // 1024 bytes make a 1025-byte buffer before the second call.
    EXPECT_EQ(calls[3].allocations, calls[2].allocations + 1);
    // The grown buffer must be a different block from the first room, which was one byte too small
    // for 1024 bytes and a terminator.
    EXPECT_NE(calls[3].buffer, calls[1].buffer);
    // A shorter one later uses the grown buffer as it is.
    EXPECT_EQ(calls[5].allocations, calls[4].allocations);
    // The same address shows that the room is kept from word to word and does not shrink back.
    EXPECT_EQ(calls[5].buffer, calls[3].buffer);
    EXPECT_EQ(Layout(fits), "æ");
    EXPECT_EQ(Layout(grows), "i");
    EXPECT_EQ(Layout(reuses), "u");
}

TEST_F(Word2PhoneTest, TheBufferIsFreedWhenTheWordsAreDone) {
    // Texts of separators only add no items, so every block the step takes
    // is its own buffer: the short text fits the first room, each longer one
    // grows the buffer once.
    KnownWord("short", "   ");
    KnownWord("long", std::string(5000, ' '));
    KnownWord("longer", std::string(9000, '|'));
    // Both counts are taken after the tree is built, so the blocks of the items themselves stay
    // out of the comparison.
    const long before = nuv_live_blocks();
    const unsigned long made = nuv_allocation_count();
    Run();
    // One growth for 5001 bytes and one for 9001. With the live count back at its start, neither
    // block outlives the step.
    EXPECT_EQ(nuv_allocation_count() - made, 2u);
    EXPECT_EQ(nuv_live_blocks(), before);
}

TEST_F(Word2PhoneTest, PronunciationsThatFitTheFirstRoomAllocateNothing) {
    KnownWord("short", "   ");
    // With its terminator this takes 1024 bytes, the largest text that needs no growth.
    KnownWord("fits", std::string(1023, '-'));
    const unsigned long made = nuv_allocation_count();
    Run();
    EXPECT_EQ(nuv_allocation_count() - made, 0u);
    // The fill did happen, so the zero above means that the text fitted and not that the word was
    // skipped.
    EXPECT_EQ(CallsFor("fits"), 2u);
}

TEST_F(Word2PhoneTest, TheTextEndsAtTheAnnouncedLengthWhateverTheHostWrote) {
    Item longer = KnownWord("lang", "a s f j m i");
    // The fill overwrites one byte of the 11 left by the first word, so the buffer then reads "i s
    // f j m i". Cutting at the announced length 1 leaves just "i".
    Item shorter = KnownWord("kort", "i");
    lexicon_.write_terminator = false;
    Run();
    EXPECT_EQ(Layout(longer), "æ s f j | m i");
    // Without the cut, the rest of the first word's text would follow "i".
    EXPECT_EQ(Layout(shorter), "i");
}

TEST_F(Word2PhoneTest, ALengthWhoseTerminatorDoesNotFitLeavesTheWordAlone) {
    Item huge = KnownWord("huge", "a");
    // One more byte for the terminator would overflow an int32_t, so the step has to give up on
    // this word before it sizes a buffer or asks for the text.
    lexicon_.announced[u"huge"] = INT32_MAX;
    Item after = KnownWord("after", "o");
    Run();
    EXPECT_EQ(CallsFor("huge"), 1u);
    EXPECT_EQ(item_daughter(huge), nullptr);
    EXPECT_EQ(Layout(after), "o");
}

// The step asks the library for nothing between a length and the room it
// needs, so the allocation that fails is the room for "big".
TEST_F(Word2PhoneTest, ABufferThatCannotGrowLeavesOnlyThatWordAlone) {
    // 3000 bytes exceed the first room, which forces the allocation that is made to fail.
    Item big = KnownWord("big", Padded("a", 3000));
    Item small = KnownWord("small", "m i l");
    lexicon_.fail_allocation_after_length_of = u"big";
    Run();
    // Disarmed before the checks, so that a failure still pending could not hit something outside
    // the step.
    nuv_fail_allocation(0);
    EXPECT_EQ(CallsFor("big"), 1u);
    EXPECT_EQ(item_daughter(big), nullptr);
    // A failed growth must leave the old buffer usable, since this later word still fits it.
    EXPECT_EQ(Layout(small), "m i l̚");
}

TEST_F(Word2PhoneTest, AFailedFirstAllocationStillLetsTheLexiconBeAsked) {
    // The first room takes no allocation, so a failing one cannot keep the
    // step from the lexicon; a separator-only text adds no item either.
    KnownWord("kan", "   ");
    nuv_fail_allocation(1);
    Run();
    nuv_fail_allocation(0);
    EXPECT_EQ(CallsFor("kan"), 2u);
}

TEST_F(Word2PhoneTest, PhonemeMarkupBuildsTheWordWithoutTheLexicon) {
    // The lexicon would give a different word, so a wrong fallback would show in the layout as
    // well as in the calls.
    lexicon_.prons[u"ord"] = "o: r";
    Item word = PhonemeWord("ord", "hɑn");
    Run();
    EXPECT_TRUE(lexicon_.calls.empty());
    EXPECT_EQ(Layout(word), "h ɑ n̚");
}

TEST_F(Word2PhoneTest, PhonemeMarkupWithoutPhAddsNothing) {
    Item phoneme = Add(utt_.root(), {{"tag", "phoneme"}});
    Item word = AddWord(phoneme, "ord");
    // The lexicon knows the word, yet a phoneme parent without "ph" must not fall back to it.
    lexicon_.prons[u"ord"] = "o: r";
    Run();
    EXPECT_TRUE(lexicon_.calls.empty());
    EXPECT_EQ(item_daughter(word), nullptr);
}

TEST_F(Word2PhoneTest, EachWordIsJudgedByItsOwnParentAsTheParentsAlternate) {
    // Two words under one phoneme item, a token inside it with two words,
    // then one more word of the phoneme item after the token.
    lexicon_.prons[u"ord"] = "o: r";
    lexicon_.prons[u"sol"] = "s o: l";
    Item phoneme = Add(utt_.root(), {{"tag", "phoneme"}, {"ph", "hɑn"}});
    Item first = AddWord(phoneme, "ord");
    Item second = AddWord(phoneme, "ord");
    // The token comes between its words and the phoneme item, so their parent is no phoneme item
    // and they go to the lexicon.
    Item token = Add(phoneme, {{"tag", "token"}});
    Item in_token = AddWord(token, "sol");
    Item in_token_too = AddWord(token, "ord");
    // Back under the phoneme item after the token: a decision remembered from the token's words
    // would be wrong here.
    Item after = AddWord(phoneme, "sol");
    Item plain = Add(utt_.root(), {{"tag", "token"}});
    Item last = AddWord(plain, "sol");
    Run();
    EXPECT_EQ(Layout(first), "h ɑ n̚");
    EXPECT_EQ(Layout(second), "h ɑ n̚");
    EXPECT_EQ(Layout(in_token), "s oː l̚");
    EXPECT_EQ(Layout(in_token_too), "oː ʁ̚");
    EXPECT_EQ(Layout(after), "h ɑ n̚");
    EXPECT_EQ(Layout(last), "s oː l̚");
    // The "sol" in the token and the last one cost two calls each; the one after the token costs
    // none. Of the three "ord" words, the one in the token alone is looked up.
    EXPECT_EQ(CallsFor("sol"), 4u);
    EXPECT_EQ(CallsFor("ord"), 2u);
}

TEST_F(Word2PhoneTest, OnlyTheWordsParentDecidesOnPhonemeMarkup) {
    Item phoneme = Add(utt_.root(), {{"tag", "phoneme"}, {"ph", "hɑn"}});
    // A phoneme grandparent has no say, so this word is looked up as usual.
    Item token = Add(phoneme, {{"tag", "token"}});
    Item word = AddWord(token, "ord");
    lexicon_.prons[u"ord"] = "o: r";
    Run();
    EXPECT_EQ(CallsFor("ord"), 2u);
    EXPECT_EQ(Layout(word), "oː ʁ̚");
}

TEST_F(Word2PhoneTest, APhonemeItemDeepAtTheEndStillDecidesForItsWord) {
    // Words of the lexicon come first; the only phoneme item stands last,
    // two levels down, so the whole tree must be searched for it.
    Item first = KnownWord("sol", "s o: l");
    Item outer = Add(utt_.root(), {{"tag", "token"}});
    Item inner = Add(outer, {{"tag", "token"}});
    Item phoneme = Add(inner, {{"tag", "phoneme"}, {"ph", "hɑn"}});
    Item marked = AddWord(phoneme, "sol");
    Run();
    EXPECT_EQ(Layout(first), "s oː l̚");
    EXPECT_EQ(Layout(marked), "h ɑ n̚");
    // Both calls belong to the first word; the marked one has the same name but is built from
    // "ph".
    EXPECT_EQ(CallsFor("sol"), 2u);
}

TEST_F(Word2PhoneTest, WordsOfAnotherLanguageGetNothing) {
    Item own = Add(utt_.root(), {{"tag", "word"}, {"name", "house"}, {"xml:lang", "en-US"}});
    Item english = Add(utt_.root(), {{"tag", "token"}, {"xml:lang", "en-US"}});
    Item inherited = AddWord(english, "dog");
    // The word's own language overrides the one inherited from the token, so it is handled again.
    Item back = Add(english, {{"tag", "word"}, {"name", "hus"}, {"xml:lang", "da-DK"}});
    // The markup inherits en-US, and its word must stay empty: language is decisive for phoneme
    // words too.
    Item phoneme = Add(english, {{"tag", "phoneme"}, {"ph", "hɑn"}});
    Item marked = AddWord(phoneme, "x");
    // The lexicon knows all three names, so a missing call can be put down to the language.
    for (const char *name : {"house", "dog", "hus"}) lexicon_.prons[U16(name)] = "h u s";
    Run();
    EXPECT_EQ(CallsFor("house"), 0u);
    EXPECT_EQ(CallsFor("dog"), 0u);
    EXPECT_EQ(item_daughter(own), nullptr);
    EXPECT_EQ(item_daughter(inherited), nullptr);
    EXPECT_EQ(item_daughter(marked), nullptr);
    EXPECT_EQ(Layout(back), "h u s");
}

TEST_F(Word2PhoneTest, WithoutAHostLookupOnlyPhonemeWordsAreBuilt) {
    HostContext no_lookup{&lexicon_, nullptr, nullptr, nullptr};
    // The cast gives both list elements the same type, without which the loop's list could not be
    // deduced.
    for (HostContext *host : {static_cast<HostContext *>(nullptr), &no_lookup}) {
        SCOPED_TRACE(host == nullptr ? "null host" : "null LookupPron");
        LangInterface iface = nlpda_test::TestInterface(host, 1);
        Utterance utt;
        Item word = AddWord(utt.root(), "kan");
        Item phoneme = Add(utt.root(), {{"tag", "phoneme"}, {"ph", "hɑn"}});
        Item marked = AddWord(phoneme, "x");
        EXPECT_EQ(DA_Word2Phone(&iface, utt.root()), 0);
        EXPECT_EQ(item_daughter(word), nullptr);
        EXPECT_EQ(Layout(marked), "h ɑ n̚");
    }
    EXPECT_TRUE(lexicon_.calls.empty());
}

TEST_F(Word2PhoneTest, NullArgumentsAreAccepted) {
    // The fixture's tree and interface are valid, so each call tests one null argument on its own.
    EXPECT_EQ(DA_Word2Phone(nullptr, utt_.root()), 0);
    EXPECT_EQ(DA_Word2Phone(&iface_, nullptr), 0);
}

TEST_F(Word2PhoneTest, MarksTheSonorantsAfterEachSyllablesVowel) {
    struct Case {
        const char *pron;
        const char *layout;
    };
    // Sonorants such as n, l, m, r and N take the mark once a vowel has been seen in their
    // syllable, even past another consonant: in "a N ! r s l" the final l is marked after s. In "l
    // a m @" the m opens the second syllable and stays bare. "s n l" has no vowel, "SIL" does not
    // count as one, and j, v, w and D take no mark.
    const Case cases[] = {
        {"h a n !", "h æ n̚ˀ"},      {"m o: r", "m oː ʁ̚"},
        {"O s d", "ɒ s d̥"},         {"l a m @", "l æ | m ə"},
        {"a l n", "æ l̚ n̚"},         {"n a l ! m i N", "n æ l̚ˀ | m i ŋ̚"},
        {"s n l", "s n l"},         {"a N ! r s l", "æ ŋ̚ˀ ʁ̚ s l̚"},
        {"a j v w D", "æ j ʋ w ð"}, {"SIL n", "# n"},
    };
    std::vector<Item> words;
    // Each case gets its own name, w0, w1 and so on, so one run covers the table without one
    // pronunciation replacing another.
    for (size_t i = 0; i < std::size(cases); ++i) words.push_back(KnownWord("w" + std::to_string(i), cases[i].pron));
    Run();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].pron);
        EXPECT_EQ(Layout(words[i]), cases[i].layout);
    }
}

TEST_F(Word2PhoneTest, TheCodaMarkSitsBeforeTheStod) {
    Item word = KnownWord("hun", "h u n !");
    Run();
    // From the word down to its first syllable and then to that syllable's last phone.
    Item n = item_last_daughter(item_daughter(word));
    EXPECT_EQ(std::u16string(item_feat_wstring(n, "name")), std::u16string(u"n\u031A\u02C0"));
}

// Pass 2 on syllables built by hand: a word with no pronunciation to fetch
// keeps whatever daughters it has.
class CodaMarkTest : public Word2PhoneTest {
  protected:
    // Names are set as UTF-16 units exactly as given, so a test controls the length and order of
    // the marks that the rewriting sees.
    Item Syllable(Item parent, std::initializer_list<std::u16string> names) {
        Item syllable = Add(parent, {{"tag", "syllable"}});
        for (const std::u16string &name : names) {
            Item phone = Add(syllable, {{"tag", "phone"}});
            item_set_wstring(phone, "name", name.c_str());
        }
        return syllable;
    }
    static std::u16string Name(Item syllable, size_t index) {
        Item phone = item_daughter(syllable);
        for (size_t i = 0; i < index; ++i) phone = item_next(phone);
        const char16_t *name = item_feat_wstring(phone, "name");
        return name ? name : u"<none>";
    }
};

TEST_F(CodaMarkTest, NamesOfUpToSixteenUnitsTakeTheMark) {
    // One letter and 15 combining marks make 16 units, the longest name that is still rewritten,
    // to 17 units. One unit more and the name must stay as it was.
    const std::u16string sixteen = u"n" + std::u16string(15, u'\u0303');
    const std::u16string seventeen = u"n" + std::u16string(16, u'\u0303');
    Item word = Add(utt_.root(), {{"tag", "word"}});
    Item syllable = Syllable(word, {u"a", sixteen, seventeen});
    Run();
    EXPECT_EQ(Name(syllable, 1), sixteen + u"\u031A");
    EXPECT_EQ(Name(syllable, 2), seventeen);
}

TEST_F(CodaMarkTest, TheMarkGoesBetweenTheLetterAndTheStodWhateverFollows) {
    Item word = Add(utt_.root(), {{"tag", "word"}});
    // With a stod after the letter the mark goes in front of it, even if a length sign follows.
    // Without one, as in the m with a length sign, the mark goes at the end.
    Item syllable = Syllable(word, {u"a", u"n\u02C0", u"l\u02C0\u02D0", u"m\u02D0", u"\u014B\u02C0"});
    Run();
    EXPECT_EQ(Name(syllable, 1), u"n\u031A\u02C0");
    EXPECT_EQ(Name(syllable, 2), u"l\u031A\u02C0\u02D0");
    EXPECT_EQ(Name(syllable, 3), u"m\u02D0\u031A");
    EXPECT_EQ(Name(syllable, 4), u"\u014B\u031A\u02C0");
}

TEST_F(CodaMarkTest, OnlyPhonesCountAndOnlyAVowelFirstUnitOpensTheCoda) {
    Item word = Add(utt_.root(), {{"tag", "word"}});
    Item syllable = Add(word, {{"tag", "syllable"}});
    // Named like a vowel but not tagged as a phone, so it must not open the coda for the n that
    // follows.
    Item other = Add(syllable, {{"tag", "other"}, {"name", "a"}});
    Item before = Add(syllable, {{"tag", "phone"}, {"name", "n"}});
    Item nameless = Add(syllable, {{"tag", "phone"}});
    Item empty = Add(syllable, {{"tag", "phone"}, {"name", ""}});
    Item vowel = Add(syllable, {{"tag", "phone"}, {"name", "ə"}});
    // A phone below another phone is still reached, and the vowel above it has already opened the
    // coda.
    Item nested = Add(vowel, {{"tag", "phone"}, {"name", "l"}});
    Item after = Add(syllable, {{"tag", "phone"}, {"name", "n"}});
    Item otherafter = Add(syllable, {{"tag", "other"}, {"name", "m"}});
    Run();
    EXPECT_EQ(Feat(other, "name"), "a");
    EXPECT_EQ(Feat(before, "name"), "n");
    EXPECT_EQ(Feat(nameless, "name"), "<none>");
    EXPECT_EQ(Feat(empty, "name"), "");
    EXPECT_EQ(Feat(vowel, "name"), "ə");
    EXPECT_EQ(Feat(nested, "name"), "l̚");
    EXPECT_EQ(Feat(after, "name"), "n̚");
    EXPECT_EQ(Feat(otherafter, "name"), "m");
}

TEST_F(CodaMarkTest, OnlySyllablesOfTheModulesLanguageAreRewritten) {
    Item english = Add(utt_.root(), {{"tag", "word"}, {"xml:lang", "en-US"}});
    Item foreign = Syllable(english, {u"a", u"n"});
    Item danish = Syllable(english, {u"a", u"n"});
    // Set on the syllable itself, this overrides the en-US of the word around it.
    item_set_wstring(danish, "xml:lang", u"da-DK");
    Run();
    EXPECT_EQ(Name(foreign, 1), u"n");
    EXPECT_EQ(Name(danish, 1), u"n\u031A");
}

TEST_F(CodaMarkTest, EachSyllableStartsWithoutAVowel) {
    Item word = Add(utt_.root(), {{"tag", "word"}});
    Item first = Syllable(word, {u"a", u"l"});
    // The m would be marked if the vowel of the first syllable were still remembered.
    Item second = Syllable(word, {u"m", u"i", u"\u0281"});
    Run();
    EXPECT_EQ(Name(first, 1), u"l\u031A");
    EXPECT_EQ(Name(second, 0), u"m");
    EXPECT_EQ(Name(second, 2), u"\u0281\u031A");
}

// A syllable inside another one is rewritten with the outer one's phones and
// then met again on its own, so its sonorants take a second mark.
TEST_F(CodaMarkTest, ASyllableInsideASyllableIsMarkedAgainOnItsOwn) {
    Item word = Add(utt_.root(), {{"tag", "word"}});
    Item outer = Syllable(word, {u"a", u"n"});
    // Two passes reach this l, one from the outer syllable and one from its own. The outer n is
    // met once and takes a single mark.
    Item inner = Syllable(outer, {u"i", u"l"});
    Item after = Syllable(word, {u"e", u"m"});
    Run();
    EXPECT_EQ(Name(outer, 1), u"n\u031A");
    EXPECT_EQ(Name(inner, 1), u"l\u031A\u031A");
    EXPECT_EQ(Name(after, 1), u"m\u031A");
}

// Syllables of words in changing languages, side by side and nested, are
// each judged by their own language.
TEST_F(CodaMarkTest, SyllablesOfNeighbouringWordsInOtherLanguages) {
    Item english = Add(utt_.root(), {{"tag", "token"}, {"xml:lang", "en-US"}});
    // The lexicon knows neither "a" nor "b", so these words keep the syllables added by hand.
    Item danish_word = AddWord(utt_.root(), "a");
    Item english_word = Add(english, {{"tag", "word"}});
    Item danish_in_english = Add(english, {{"tag", "word"}, {"xml:lang", "da-DK"}});
    Item second_danish_word = AddWord(utt_.root(), "b");
    const Item syllables[] = {
        Syllable(danish_word, {u"a", u"n"}),       Syllable(danish_word, {u"a", u"n"}),
        Syllable(english_word, {u"a", u"n"}),      Syllable(english_word, {u"a", u"n"}),
        Syllable(danish_in_english, {u"a", u"n"}), Syllable(second_danish_word, {u"a", u"n"}),
    };
    // Matches syllables by index: the two false entries are those of the English word, while the
    // Danish word inside the English token counts as Danish.
    const bool danish[] = {true, true, false, false, true, true};
    Run();
    for (size_t i = 0; i < std::size(syllables); ++i)
        EXPECT_EQ(Name(syllables[i], 1), danish[i] ? u"n\u031A" : u"n") << "syllable " << i;
}

TEST_F(Word2PhoneTest, PhonemeWordSyllablesAreRewrittenToo) {
    // The stress mark leaves no trace in the layout, and the dot separates the syllables.
    Item word = PhonemeWord("x", "ˈhɑnˀ.lan");
    Run();
    EXPECT_EQ(Layout(word), "h ɑ n̚ˀ | l a n̚");
}

TEST_F(Word2PhoneTest, TreeAllocationFailuresNeverCrash) {
    // Numbers past the step's last allocation simply fail nothing, so the bound need not match the
    // real count.
    for (unsigned long n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        Utterance utt;
        lexicon_.prons[u"hund"] = "h u n ! - d @ n";
        AddWord(utt.root(), "hund");
        Item phoneme = Add(utt.root(), {{"tag", "phoneme"}, {"ph", "hɑn.lan"}});
        AddWord(phoneme, "x");
        // Armed once the tree is complete, so the count starts inside the step. The tree may end
        // up partial, which is why the return value alone is checked.
        nuv_fail_allocation(n);
        EXPECT_EQ(DA_Word2Phone(&iface_, utt.root()), 0);
        // Disarmed before the next round builds its own tree.
        nuv_fail_allocation(0);
    }
}

}  // namespace
