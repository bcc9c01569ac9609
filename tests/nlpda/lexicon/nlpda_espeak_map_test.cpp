// The espeak-ng mnemonic mapping: tones from stress, stød placed on the phone
// that carries it, every row writing only symbols of the module's alphabet.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/espeak_g2p.h"
#include "lexicon/espeak_phoneme_map.h"
#include "lexicon/phone_alphabet.h"

namespace nlpda_tool {
namespace {

struct MappingCase {
    const char *mnemonics;
    const char *pronunciation;
};

void PrintTo(const MappingCase &c, std::ostream *os) { *os << c.mnemonics; }

class EspeakMappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(EspeakMappingTest, GivesThePronunciation) {
    const std::optional<std::string> pron = EspeakToPronunciation(GetParam().mnemonics);
    ASSERT_TRUE(pron.has_value()) << GetParam().mnemonics;
    EXPECT_EQ(*pron, GetParam().pronunciation) << GetParam().mnemonics;
}

INSTANTIATE_TEST_SUITE_P(
    Words, EspeakMappingTest,
    testing::Values(
        // stød on the sonorant that closes the syllable after a short vowel
        MappingCase{"h~'?u~n", "h u1 n !"}, MappingCase{"k~'?V~m", "k C1 m !"},
        MappingCase{"m~'?A~j", "m A1 j !"},
        // no sonorant after the vowel: the vowel carries it
        MappingCase{"h~'?u~s", "h u1 ! s"}, MappingCase{"t~R~'?E", "t r E1 !"},
        // a long vowel keeps it even before a sonorant
        MappingCase{"m~'?o:~n", "m o:1 ! n"},
        // the sonorant opens the next syllable: the vowel keeps it
        MappingCase{"h~'?u~n~@-~n", "h u1 ! n @ n"},
        // no stød, no stress
        MappingCase{"k~'&~t", "k a1 t"}, MappingCase{"d~u", "d u"},
        // stød on an unstressed vowel is dropped; secondary stress is tone 2
        // and keeps its stød
        MappingCase{"s~'?W~s~t~?V~_!", "s Q1 ! s t C"},
        MappingCase{"R~'?e~g~t~,?i", "r e1 ! g t i2 !"}, MappingCase{"m~?i~n~'?u~t", "m i n u1 ! t"},
        // length, vowels without a long form, diphthong and affricate rows
        MappingCase{"d~'?&~n~m~A:~k", "d a1 n ! m A: k"}, MappingCase{"h~'V:~s", "h C1 s"},
        MappingCase{"dZ~'?&~s", "d S a1 ! s"}, MappingCase{"'aI", "A1 j"},
        // a glottal stop of its own gives the stressed vowel before it stød
        MappingCase{"b~'a~?~l", "b a1 l !"},
        // word blanks, pauses, language switches and unknown mnemonics add nothing
        MappingCase{"e~d h~'u~n~R~V:~D", "e d h u1 n r C D"},
        MappingCase{"(en)~k~'&~t~_:~ZZZ", "k a1 t"}));

TEST(EspeakMapping, NothingSpokenGivesNoPronunciation) {
    EXPECT_FALSE(EspeakToPronunciation("").has_value());
    EXPECT_FALSE(EspeakToPronunciation("_!~_~||").has_value());
    EXPECT_FALSE(EspeakToPronunciation("'").has_value());
}

TEST(EspeakMapping, EveryRowWritesOnlyPhoneSymbols) {
    for (const EspeakPhoneme &row : kEspeakDanishPhonemes) {
        std::string why;
        const bool spoken = row.kind == EspeakPhonemeKind::kVowel || row.kind == EspeakPhonemeKind::kConsonant;
        EXPECT_EQ(spoken, !row.symbols.empty()) << row.mnemonic;
        if (spoken) {
            EXPECT_TRUE(IsValidPronunciation(row.symbols, &why)) << row.mnemonic << ": " << why;
        }
        EXPECT_EQ(FindEspeakPhoneme(row.mnemonic), &row) << "mnemonic listed twice: " << row.mnemonic;
    }
}

TEST(EspeakMapping, EveryDanishStodVowelHasItsPlainForm) {
    for (const EspeakPhoneme &row : kEspeakDanishPhonemes) {
        if (!row.stod) continue;
        ASSERT_EQ(row.mnemonic.front(), '?') << row.mnemonic;
        const EspeakPhoneme *plain = FindEspeakPhoneme(row.mnemonic.substr(1));
        ASSERT_NE(plain, nullptr) << row.mnemonic;
        EXPECT_EQ(plain->symbols, row.symbols) << row.mnemonic;
    }
}

// The whole road through espeak-ng's Danish voice, on words whose reading is
// settled: stød on n, m and j after a short vowel, on the vowel of «hus».
class EspeakVoiceTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        g2p_ = EspeakG2p::Create(&error);
        if (!g2p_) GTEST_SKIP() << error;
    }
    std::unique_ptr<EspeakG2p> g2p_;
};

TEST_F(EspeakVoiceTest, DanishWordsWithStod) {
    const struct {
        const char16_t *word;
        const char *pronunciation;
    } cases[] = {{u"hund", "h u1 n !"}, {u"hus", "h u1 ! s"}, {u"kat", "k a1 t"}, {u"maj", "m A1 j !"}};
    for (const auto &c : cases) {
        const std::optional<std::string> pron = g2p_->Pronounce(c.word);
        ASSERT_TRUE(pron.has_value());
        EXPECT_EQ(*pron, c.pronunciation);
        std::string why;
        EXPECT_TRUE(IsValidPronunciation(*pron, &why)) << why;
    }
}

TEST_F(EspeakVoiceTest, EmptyWordGetsNothing) { EXPECT_FALSE(g2p_->Pronounce(u"").has_value()); }

// espeak-ng ends the process on some words of 140 letters and more; such a
// word is not handed to it.
TEST_F(EspeakVoiceTest, AWordLongerThanTheLimitGetsNothingAndLeavesEspeakAlone) {
    std::u16string word;
    for (std::size_t i = 0; word.size() < 300; ++i) word += static_cast<char16_t>(u'a' + (i * 7 + i / 3) % 26);
    EXPECT_FALSE(g2p_->Pronounce(word).has_value());
    EXPECT_TRUE(g2p_->Pronounce(word.substr(0, kMaxG2pWordUnits)).has_value());
    EXPECT_EQ(g2p_->Pronounce(u"hund"), std::optional<std::string>("h u1 n !"));
}

}  // namespace
}  // namespace nlpda_tool
