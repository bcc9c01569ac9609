// SPDX-License-Identifier: GPL-3.0-or-later
// The espeak-ng mnemonic mapping: tones from stress, stød placed on the phone
// that carries it, every row writing only symbols of the module's alphabet.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "lexicon/espeak_g2p.h"
#include "lexicon/espeak_phoneme_map.h"
#include "lexicon/phone_alphabet.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

struct MappingCase {
    const char *mnemonics;
    const char *pronunciation;
};

void PrintTo(const MappingCase &c, std::ostream *os) { *os << c.mnemonics; }

class EspeakMappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(EspeakMappingTest, GivesThePronunciation) {
    const EspeakConversion conversion = ConvertEspeakMnemonics(GetParam().mnemonics);
    ASSERT_TRUE(conversion.pronunciation.has_value()) << GetParam().mnemonics;
    EXPECT_EQ(*conversion.pronunciation, GetParam().pronunciation) << GetParam().mnemonics;
    EXPECT_TRUE(conversion.losses.empty()) << GetParam().mnemonics << ": " << conversion.losses.front();
}

INSTANTIATE_TEST_SUITE_P(
    Words, EspeakMappingTest,
    testing::Values(
        // stød on the sonorant that closes the syllable after a short vowel
        MappingCase{"h\t'?u\tn", "h u1 n !"}, MappingCase{"k '?V m", "k C1 m !"}, MappingCase{"m '?A j", "m A1 j !"},
        // no sonorant after the vowel: the vowel carries it
        MappingCase{"h '?u s", "h u1 ! s"}, MappingCase{"t R '?E", "t r E1 !"},
        // a long vowel keeps it even before a sonorant
        MappingCase{"m '?o: n", "m o:1 ! n"},
        // the sonorant opens the next syllable: the vowel keeps it
        MappingCase{"h '?u n @- n", "h u1 ! n @ n"},
        // no stød, no stress
        MappingCase{"k '& t", "k a1 t"}, MappingCase{"d u", "d u"},
        // stød on an unstressed vowel is dropped; secondary stress is tone 2
        // and keeps its stød
        MappingCase{"s '?W s t ?V _!", "s Q1 ! s t C"}, MappingCase{"R '?e g t ,?i", "r e1 ! g t i2 !"},
        MappingCase{"m ?i n '?u t", "m i n u1 ! t"},
        // length, vowels without a long form, diphthong and affricate rows
        MappingCase{"d '?& n m A: k", "d a1 n ! m A: k"}, MappingCase{"h 'V: s", "h C1 s"},
        MappingCase{"dZ '?& s", "d S a1 ! s"}, MappingCase{"'aI", "A1 j"},
        // a consonant doubled where espeak-ng cut the word is one; two like
        // vowels are two syllables («https» spelled)
        MappingCase{"e l @- m '?E n t t R '?E @- _!", "e l @ m E1 n ! t r E1 ! @"}, MappingCase{"(en) s s (da) s", "s"},
        MappingCase{"p ,e 'e s", "p e2 e1 s"}, MappingCase{"h '?u u: s", "h u1 ! u: s"},
        // a consonant marked syllabic is that consonant; a row of its own wins
        MappingCase{"d '& j- @- n", "d a1 j @ n"}, MappingCase{"'?A N s- @", "A1 N ! s @"}, MappingCase{"m- n-", "m n"},
        // a glottal stop of its own gives the stressed vowel before it stød
        MappingCase{"b 'a ? l", "b a1 l !"},
        // word blanks and pauses add nothing
        MappingCase{"e d h 'u n R V: D", "e d h u1 n r C D"}, MappingCase{"k '& t _: _!", "k a1 t"},
        // English between language marks: read in the English table, then
        // the base table; Danish again after "(da)"
        MappingCase{"(en)\t,oU\tk\t'eI\t(da)", "o2 w k E1 j"},
        MappingCase{"(en) 'I n t 3 f ,eI s (da)", "i1 n t @ f E2 j s"},
        MappingCase{"(en) w 'I n d oU z (da)", "w i1 n d o w s"}, MappingCase{"(en) D '@ (da)", "D @1"},
        MappingCase{"(en) '0 n l aI n (da)", "O1 n l A j n"}, MappingCase{"(en) b '3: d (da)", "b Q:1 d"},
        MappingCase{"(en) 'i: z I2 (da)", "i:1 s i"}, MappingCase{"(en) k r w 'A: s 'A~ (da)", "k r w A:1 s A1 N"},
        MappingCase{"(en) s 'i: (da) k '& t", "s i:1 k a1 t"},
        // marks glued to the phonemes beside them
        MappingCase{"(en)w 'I n d oU z(da) t", "w i1 n d o w s t"},
        // an English speaker's long vowel, lengthened as a Danish one is
        MappingCase{"(en) 'E: (da)", "E:1"}));

// Every mnemonic that finds no phone is named, in the language it stood
// in, and the rest of the word is still read.
TEST(EspeakMapping, NamesWhatItCannotMap) {
    const EspeakConversion conversion = ConvertEspeakMnemonics("k 'ZZZ & (en) & t (fr) y ~ (da) s");
    EXPECT_EQ(conversion.pronunciation, "k a1 t s");
    EXPECT_EQ(conversion.losses,
              (std::vector<std::string>{"no phone for espeak-ng's \"'ZZZ\"", "no phone for espeak-ng's (en) \"&\"",
                                        "no phone for espeak-ng's (fr) \"y\"", "no phone for espeak-ng's (fr) \"~\""}));
    EXPECT_EQ(ConvertEspeakMnemonics("k (en").losses, (std::vector<std::string>{"no phone for espeak-ng's \"(en\""}));
}

TEST(EspeakMapping, NothingSpokenGivesNoPronunciation) {
    for (const char *mnemonics : {"", "_!\t_\t||", "'", "(en) (da)"}) {
        const EspeakConversion conversion = ConvertEspeakMnemonics(mnemonics);
        EXPECT_FALSE(conversion.pronunciation.has_value()) << mnemonics;
        EXPECT_TRUE(conversion.losses.empty()) << mnemonics;
    }
}

TEST(EspeakMapping, TheLanguageMarksNameTheTable) {
    EXPECT_EQ(EspeakLanguageNamed("da"), EspeakLanguage::kDanish);
    EXPECT_EQ(EspeakLanguageNamed("en"), EspeakLanguage::kEnglish);
    EXPECT_EQ(EspeakLanguageNamed("en-us"), EspeakLanguage::kEnglish);
    EXPECT_EQ(EspeakLanguageNamed("eng"), EspeakLanguage::kOther);
    EXPECT_EQ(EspeakLanguageNamed("fr"), EspeakLanguage::kOther);
    EXPECT_TRUE(EspeakOwnPhonemes(EspeakLanguage::kOther).empty());
    // the English table's own vowels are not the Danish ones of the same name
    EXPECT_EQ(FindEspeakPhoneme(EspeakLanguage::kEnglish, "0")->symbols, "O");
    EXPECT_EQ(FindEspeakPhoneme(EspeakLanguage::kDanish, "0")->symbols, "c");
    EXPECT_EQ(FindEspeakPhoneme(EspeakLanguage::kOther, "tS")->symbols, "t S");
    EXPECT_EQ(FindEspeakPhoneme(EspeakLanguage::kDanish, "eI"), nullptr);
}

TEST(EspeakMapping, EveryRowWritesOnlyPhoneSymbols) {
    const std::vector<std::span<const EspeakPhoneme>> tables = {kEspeakDanishPhonemes, kEspeakEnglishPhonemes,
                                                                kEspeakBasePhonemes};
    for (const std::span<const EspeakPhoneme> table : tables) {
        std::set<std::string_view> seen;
        for (const EspeakPhoneme &row : table) {
            std::string why;
            const bool spoken = row.kind == EspeakPhonemeKind::kVowel || row.kind == EspeakPhonemeKind::kConsonant;
            EXPECT_EQ(spoken, !row.symbols.empty()) << row.mnemonic;
            if (spoken) {
                EXPECT_TRUE(IsValidPronunciation(row.symbols, &why)) << row.mnemonic << ": " << why;
            }
            EXPECT_TRUE(seen.insert(row.mnemonic).second) << "mnemonic listed twice: " << row.mnemonic;
            EXPECT_EQ(row.mnemonic.find_first_of(" \t\r\n"), std::string_view::npos) << row.mnemonic;
        }
    }
}

TEST(EspeakMapping, EveryDanishStodVowelHasItsPlainForm) {
    for (const EspeakPhoneme &row : kEspeakDanishPhonemes) {
        if (!row.stod) continue;
        ASSERT_EQ(row.mnemonic.front(), '?') << row.mnemonic;
        const EspeakPhoneme *plain = FindEspeakPhoneme(EspeakLanguage::kDanish, row.mnemonic.substr(1));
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
        const G2pAnswer answer = g2p_->Pronounce(c.word);
        ASSERT_TRUE(answer.pronunciation.has_value());
        EXPECT_EQ(*answer.pronunciation, c.pronunciation);
        EXPECT_TRUE(answer.losses.empty());
        std::string why;
        EXPECT_TRUE(IsValidPronunciation(*answer.pronunciation, &why)) << why;
    }
}

// Words the Danish voice reads as English lose no phoneme.
TEST_F(EspeakVoiceTest, EnglishWordsLoseNothing) {
    for (const char16_t *word : {u"ok", u"interface", u"Windows", u"online", u"the"}) {
        const G2pAnswer answer = g2p_->Pronounce(word);
        EXPECT_TRUE(answer.pronunciation.has_value()) << EncodeUtf8(word);
        EXPECT_EQ(answer.losses, std::vector<std::string>()) << EncodeUtf8(word);
    }
}

TEST_F(EspeakVoiceTest, EmptyWordGetsNothing) { EXPECT_FALSE(g2p_->Pronounce(u"").pronunciation.has_value()); }

// espeak-ng ends the process on some words of 140 letters and more; such a
// word is not handed to it.
TEST_F(EspeakVoiceTest, AWordLongerThanTheLimitGetsNothingAndLeavesEspeakAlone) {
    std::u16string word;
    for (std::size_t i = 0; word.size() < 300; ++i) word += static_cast<char16_t>(u'a' + (i * 7 + i / 3) % 26);
    EXPECT_FALSE(g2p_->Pronounce(word).pronunciation.has_value());
    EXPECT_TRUE(g2p_->Pronounce(word.substr(0, kMaxG2pWordUnits)).pronunciation.has_value());
    EXPECT_EQ(g2p_->Pronounce(u"hund").pronunciation, std::optional<std::string>("h u1 n !"));
}

}  // namespace
}  // namespace nlpda_tool
