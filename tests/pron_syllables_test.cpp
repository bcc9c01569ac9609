// SPDX-License-Identifier: Apache-2.0
// Pronunciation texts to syllables and phones: fields, tones, stød, syllable
// boundaries and the limits of one word.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>
#include <vector>

#include "pron/build_syllables.h"
#include "pron_fixture.h"

namespace {

using nlpda_test::AddWord;
using nlpda_test::CountDaughters;
using nlpda_test::Feat;
using nlpda_test::Layout;
using nlpda_test::Tones;
using nlpda_test::U16;
using nlpda_test::Utterance;

// Builds words from pronunciation texts and reads the result back from the tree as text: Layout
// for syllables and phones, Tones for the tone of each syllable. Most tests are tables of cases
// run through ExpectCases, where each case builds a new word in the fixture's utterance. The
// others look at the items directly, for the order of features, for words at the limit of 256
// phones, and for a tree whose allocations fail.
struct Case {
    std::string pron;
    const char *layout;
    const char *tones;  // null: not checked
};

// gtest makes a new fixture object for each test, so no words pass from one test to another.
// Within one test, the words of all its cases collect under the same root.
class BuildSyllablesTest : public ::testing::Test {
  protected:
    // A new word built from pron.
    Item Build(const std::string &pron) {
        // Adds one more word beside the earlier ones, so callers must read from the item returned
        // here and not from the root.
        Item word = AddWord(utt_.root(), "ord");
        nlpda_test::BuildSyllables(pron.c_str(), word);
        return word;
    }

    void ExpectCases(std::initializer_list<Case> cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE("pron \"" + c.pron + "\"");
            Item word = Build(c.pron);
            EXPECT_EQ(Layout(word), c.layout);
            if (c.tones != nullptr) {
                EXPECT_EQ(Tones(word), c.tones);
            }
        }
    }

    Utterance utt_;
};

TEST_F(BuildSyllablesTest, WritesSyllablesTonesAndStod) {
    // In the first case the phones are h æː n d ə n with vowels at positions 1 and 4. The two
    // consonants between them are split one and one, the stød goes to the n before it, and the
    // tone 2 stays with the first syllable. In "a:3" the digit leaves the phone in place but gives
    // no tone.
    ExpectCases({
        {"h a:2 n ! -d @ n", "h æː nˀ | d̥ ə n", "2 0"},
        {"a i", "æ | i", "0 0"},
        {"a s i", "æ | s i", "0 0"},
        {"s f", "s f", "0"},
        {"a:3", "æː", "0"},
        {"a:0", "æː", "0"},
        {"a|b-c\td", "æ | b̥ ɔ d̥", "0 0"},
        {"a\rs\ni", "æ | s i", "0 0"},
        {"  a   ", "æ", "0"},
    });
}

TEST_F(BuildSyllablesTest, SyllableToneIsTheLastNonzeroToneOfItsPhones) {
    // The last tone wins, not the highest: "h2 a n1" gives 1. Tones are gathered after the split,
    // so in "h a s2 e1" the s belongs to the second syllable, where its 2 is replaced by the 1 of
    // e and the first syllable keeps 0.
    ExpectCases({
        {"h1 a:2 n", "h æː n", "2"},
        {"h a s2 e1", "h æ | s e", "0 1"},
        {"h2 a n1", "h æ n", "1"},
        {"a2 s i", "æ | s i", "2 0"},
        {"a1 s i2", "æ | s i", "1 2"},
        {"a1 s0 i", "æ | s i", "1 0"},
        {"a9 i5", "æ | i", "0 0"},
    });
}

TEST_F(BuildSyllablesTest, StodMarksTheLastPhoneOnce) {
    // A stød marks the phone before it. With none before it, as in "! a", it is dropped and does
    // not wait for the next phone, and a second stød on the same phone changes nothing.
    ExpectCases({
        {"! a", "æ", "0"},
        {"n ! ! a", "nˀ æ", "0"},
        {"a !", "æˀ", "0"},
        {"a:2 !", "æːˀ", "2"},
        {"a !junk", "æˀ", "0"},
        {"b ! a", "b̥ˀ æ", "0"},
    });
}

TEST_F(BuildSyllablesTest, AddsNothingForEmptyOrSeparatorOnlyText) {
    // "! !" has fields but no phones, so it too must leave the word without even an empty
    // syllable.
    for (const char *pron : {"", " - | ", "! !", "\t\r\n"}) {
        SCOPED_TRACE(pron);
        Item word = AddWord(utt_.root(), "ord");
        nlpda_test::BuildSyllables(pron, word);
        EXPECT_EQ(item_daughter(word), nullptr);
    }
}

TEST_F(BuildSyllablesTest, NullTextOrWordAddsNothing) {
    Item word = AddWord(utt_.root(), "ord");
    nlpda_test::BuildSyllables(nullptr, word);
    EXPECT_EQ(item_daughter(word), nullptr);
    // Has no result to check; the call only has to return.
    nlpda_test::BuildSyllables("a", nullptr);
}

TEST_F(BuildSyllablesTest, SyllablesFollowTheWordsExistingDaughters) {
    Item word = AddWord(utt_.root(), "ord");
    Item first = nlpda_test::Add(word, {{"tag", "other"}});
    nlpda_test::BuildSyllables("a s i", word);
    EXPECT_EQ(item_daughter(word), first);
    // The daughter that was there plus the two syllables of "æ | s i".
    EXPECT_EQ(CountDaughters(word), 3u);
    EXPECT_EQ(Feat(item_next(first), "tag"), "syllable");
}

TEST_F(BuildSyllablesTest, ItemsCarryTheirFeaturesInOrder) {
    Item word = AddWord(utt_.root(), "ord");
    nlpda_test::BuildSyllables("n ! a2", word);
    Item syllable = item_daughter(word);
    ASSERT_NE(syllable, nullptr);
    // Asserted before the features are read by index. The tag comes first and the tone second; the
    // tone here comes from the syllable's second phone.
    ASSERT_EQ(item_feat_count(syllable), 2u);
    EXPECT_STREQ(item_feat_key(syllable, 0), "tag");
    EXPECT_EQ(std::u16string(item_feat_value(syllable, 0)), std::u16string(SyllableTagName()));
    EXPECT_STREQ(item_feat_key(syllable, 1), "tone");
    EXPECT_EQ(Feat(syllable, "tone"), "2");
    for (Item phone = item_daughter(syllable); phone; phone = item_next(phone)) {
        ASSERT_EQ(item_feat_count(phone), 2u);
        EXPECT_STREQ(item_feat_key(phone, 0), "tag");
        EXPECT_EQ(std::u16string(item_feat_value(phone, 0)), std::u16string(PhoneTagName()));
        EXPECT_STREQ(item_feat_key(phone, 1), "name");
    }
    Item n = item_daughter(syllable);
    EXPECT_EQ(std::u16string(item_feat_wstring(n, "name")), std::u16string(u"n\u02C0"));
}

// One row per consonant count between two nuclei, each branch of the row.
TEST_F(BuildSyllablesTest, BoundaryBetweenTwoNuclei) {
    // From three consonants on, the cut in these cases comes where the sonority class falls. In "f
    // m s" the classes are 1, 3, 1, so it comes after m; in "m f s" they are 3, 1, 1, so it comes
    // after the first. Where the class never falls, as in "s f j" with 1, 1, 4, everything goes to
    // the onset, up to four consonants: "s f s f j" therefore leaves its first s behind.
    ExpectCases({
        // No consonant, one consonant: the first syllable is the nucleus alone.
        {"a i", "æ | i", nullptr},
        {"a s i", "æ | s i", nullptr},
        {"a SIL i", "æ | # i", nullptr},
        // Two: split one and one, whatever the sonority.
        {"a m s i", "æ m | s i", nullptr},
        {"a s m i", "æ s | m i", nullptr},
        {"a s s i", "æ s | s i", nullptr},
        // Three.
        {"a f m s i", "æ f m | s i", nullptr},
        {"a m f s i", "æ m | f s i", nullptr},
        {"a s f j i", "æ | s f j i", nullptr},
        {"a s s s i", "æ | s s s i", nullptr},
        // Four.
        {"a s f j m i", "æ s f j | m i", nullptr},
        {"a s j f s i", "æ s j | f s i", nullptr},
        {"a m s f j i", "æ m | s f j i", nullptr},
        {"a s f s j i", "æ | s f s j i", nullptr},
        // Five: at most four go to the onset.
        {"a f s h j m i", "æ f s h j | m i", nullptr},
        {"a s f j s f i", "æ s f j | s f i", nullptr},
        {"a s j f s f i", "æ s j | f s f i", nullptr},
        {"a s f s f j i", "æ s | f s f j i", nullptr},
        {"a j s f s f i", "æ j | s f s f i", nullptr},
        // Silence between nuclei counts as a consonant of class 5.
        {"a m SIL s i", "æ m # | s i", nullptr},
    });
}

TEST_F(BuildSyllablesTest, SixOrMoreConsonantsLeaveAtMostFourToTheOnset) {
    // The limit of four outweighs the fall in sonority. In "j s f s f s" the class falls right
    // after j, but a cut there would leave five for the onset, so s stays behind as well. Ten s
    // have no fall at all and split into 6 and 4.
    ExpectCases({
        {"a s f s f j m i", "æ s f s f j | m i", nullptr},
        {"a s f s j s f i", "æ s f s j | s f i", nullptr},
        {"a s f j s f s i", "æ s f j | s f s i", nullptr},
        {"a s j f s f s i", "æ s j | f s f s i", nullptr},
        {"a j s f s f s i", "æ j s | f s f s i", nullptr},
        {"a s f s f s f i", "æ s f | s f s f i", nullptr},
        {"a s f s f s f s i", "æ s f s | f s f s i", nullptr},
        {"a s s s s s s s s s s i", "æ s s s s s s | s s s s i", nullptr},
    });
}

TEST_F(BuildSyllablesTest, ConsonantsAtTheEdgesJoinTheFirstAndLastSyllables) {
    // The sonority rule applies only between two vowels. Consonants before the first vowel or
    // after the last are not split off, however many there are, and vowels in a row each open a
    // syllable with their own tone.
    ExpectCases({
        {"s t r a m p", "s ʦ ʁ æ m pʰ", "0"},
        {"s a n s i s t", "s æ n | s i s ʦ", "0 0"},
        {"a i u", "æ | i | u", "0 0 0"},
        {"a:1 i:2 u:", "æː | iː | uː", "1 2 0"},
    });
}

TEST_F(BuildSyllablesTest, FieldsOutsideThePhoneTableAreSkipped) {
    // A field that names no phone is dropped whole, with its digit and its stød. In "a n! s i"
    // only s is left between the vowels, so it goes to the second syllable, and in "sil1 a" the
    // tone 1 is lost. SIL is in the table but is no vowel, so "SIL1" gives one syllable without a
    // nucleus that still carries the tone.
    ExpectCases({
        // A misspelt symbol, a lone digit, a stød glued to a phone: no phone,
        // no tone, no nucleus.
        {"a Z i", "æ | i", "0 0"},
        {"a 2 i", "æ | i", "0 0"},
        {"a n! s i", "æ | s i", "0 0"},
        {"h a ii2", "h æ", "0"},
        {"SIL1", "#", "1"},
        {"sil1 a", "æ", "0"},
        {"C: @:", "", ""},
        {"s a32 i", "s i", nullptr},
    });
}

TEST_F(BuildSyllablesTest, FieldsLongerThanThirtyOneBytesAreSkipped) {
    const std::string longest(31, 'a');
    const std::string too_long(32, 'a');
    // Neither run of a's is a symbol of the table, so both have to vanish on either side of the
    // length limit. The 200 x's end in a digit, and that 2 must not reach the next vowel.
    ExpectCases({
        {"a " + longest + " i", "æ | i", nullptr},
        {"a " + too_long + " i", "æ | i", nullptr},
        {"s " + std::string(200, 'x') + "2 a", "s æ", "0"},
    });
}

TEST_F(BuildSyllablesTest, AnyFieldThatBeginsWithTheStodSymbolIsAStodMark) {
    // 41 bytes, over the length limit for other fields, and still a stød: the first byte decides.
    const std::string long_stod = "!" + std::string(40, 'x');
    ExpectCases({
        {"n " + long_stod + " a", "nˀ æ", "0"},
        {"a " + long_stod, "æˀ", "0"},
    });
}

TEST_F(BuildSyllablesTest, AWordKeepsAtMost256Phones) {
    std::string pron;
    // The first 256 s fill the list, so the vowel never gets in. Without a nucleus the whole word
    // is a single syllable.
    for (int i = 0; i < 300; ++i) pron += "s ";
    pron += "a !";
    Item word = AddWord(utt_.root(), "ord");
    nlpda_test::BuildSyllables(pron.c_str(), word);
    Item syllable = item_daughter(word);
    ASSERT_NE(syllable, nullptr);
    EXPECT_EQ(item_next(syllable), nullptr);
    EXPECT_EQ(CountDaughters(syllable), 256u);
    // The vowel and the stød mark came after the limit: no trace of them.
    EXPECT_EQ(Feat(item_last_daughter(syllable), "name"), "s");
    EXPECT_EQ(Feat(syllable, "tone"), "0");
}

TEST_F(BuildSyllablesTest, StodRightAfterThe256thPhoneStillMarksIt) {
    std::string pron;
    // With 255 s in front, n is the 256th phone and the last one kept. In the first word the stød
    // follows it directly; in the second an s that no longer fits comes between them.
    for (int i = 0; i < 255; ++i) pron += "s ";
    Item kept = Build(pron + "n ! s");
    EXPECT_EQ(Feat(item_last_daughter(item_daughter(kept)), "name"), "nˀ");
    // A stød after a dropped phone belongs to that phone, not to the 256th.
    Item dropped = Build(pron + "n s !");
    EXPECT_EQ(Feat(item_last_daughter(item_daughter(dropped)), "name"), "n");
}

TEST_F(BuildSyllablesTest, A256VowelWordGives256Syllables) {
    std::string pron;
    for (int i = 0; i < 255; ++i) pron += "a ";
    // i2 is the 256th phone and takes its stød and tone; the two u after it are dropped. With no
    // consonants between the vowels, each syllable holds exactly one phone.
    pron += "i2 ! u u";
    Item word = AddWord(utt_.root(), "ord");
    nlpda_test::BuildSyllables(pron.c_str(), word);
    EXPECT_EQ(CountDaughters(word), 256u);
    Item last = item_last_daughter(word);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(Feat(item_daughter(last), "name"), "iˀ");
    EXPECT_EQ(Feat(last, "tone"), "2");
    for (Item s = item_daughter(word); s; s = item_next(s)) EXPECT_EQ(CountDaughters(s), 1u);
}

TEST_F(BuildSyllablesTest, ConsonantsAroundThe256thPhoneStayInTheirSyllables) {
    // 254 consonants, then a vowel at position 254 and one at 255.
    std::string pron;
    // The vowels take positions 254 and 255, the last two the list has, and the final s is
    // dropped. The first syllable holds the 254 consonants and its vowel, 255 phones in all, and
    // the second holds only i.
    for (int i = 0; i < 254; ++i) pron += "s ";
    pron += "a i s";
    Item word = AddWord(utt_.root(), "ord");
    nlpda_test::BuildSyllables(pron.c_str(), word);
    ASSERT_EQ(CountDaughters(word), 2u);
    EXPECT_EQ(CountDaughters(item_daughter(word)), 255u);
    EXPECT_EQ(Feat(item_daughter(item_last_daughter(word)), "name"), "i");
}

TEST_F(BuildSyllablesTest, TreeAllocationFailuresNeverCrash) {
    for (unsigned long n = 1; n <= 64; ++n) {
        SCOPED_TRACE(n);
        Utterance utt;
        Item word = AddWord(utt.root(), "ord");
        // Armed only after the utterance and the word exist, so that n counts from the first
        // allocation of the build itself. Each round has its own utterance, so a partly built tree
        // does not affect the next one.
        nuv_fail_allocation(n);
        nlpda_test::BuildSyllables("h a:2 n ! -d @ n s t r a m p i", word);
        // Switched off again before the tree is read, so that the checks and the next round's
        // setup run without a forced failure.
        nuv_fail_allocation(0);
        // What was made is well formed: syllables hold phones with names.
        for (Item s = item_daughter(word); s; s = item_next(s))
            for (Item p = item_daughter(s); p; p = item_next(p))
                if (item_feat_present(p, "tag")) {
                    // Only tagged items are checked, since a phone whose tag could not be stored
                    // may remain in the tree without one.
                    EXPECT_EQ(Feat(p, "tag"), "phone");
                }
    }
}

}  // namespace
