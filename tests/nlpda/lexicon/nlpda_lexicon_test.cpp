// SPDX-License-Identifier: GPL-3.0-or-later
// Lexicon files, the phone alphabet they are checked against, the
// case folding for lookups, the rule-file check, and the lookup order of
// lexicon, fallback and cache.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "input/input_error.h"
#include "lexicon/fallback_cache.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/phone_alphabet.h"
#include "lexicon/pron_lookup.h"
#include "lexicon/word_hash.h"
#include "text/case_folding.h"
#include "text/rules_file.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

Lexicon Load(const std::string &text) {
    Lexicon lexicon;
    std::istringstream in(text);
    LoadLexicon(in, "test.tsv", &lexicon);
    return lexicon;
}

// The message of the InputError that loading text gives, or "" for none.
std::string LoadError(const std::string &text) {
    try {
        Load(text);
    } catch (const InputError &error) {
        return error.what();
    }
    return "";
}

TEST(PhoneAlphabet, ChecksPronunciations) {
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"h a:2 n ! -d @ n", true},
        {"SIL", true},
        {"a|b-c\td", true},
        {"k C1 m !", true},
        {"n ! ! a", true},
        {"a0", true},
        {"", false},
        {"   ", false},
        {"! a", false},
        {"a:3", false},
        {"C:", false},
        {"sil", false},
        {"n!", false},
        {"a12", false},
        {"æ", false},
        {"!", false},
        // a tone digit only on a vowel, stød on anything but silence
        {"h1 a n", false},
        {"h a n2", false},
        {"SIL1", false},
        {"a SIL !", false},
        {"SIL a", true},
        {"a0 n !", true},
        {"i:2 s !", true},
    };
    for (const auto &c : cases) {
        std::string why;
        EXPECT_EQ(IsValidPronunciation(c.text, &why), c.valid) << '"' << c.text << "\" " << why;
        if (!c.valid) {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
    std::string many;
    for (std::size_t i = 0; i <= kMaxPhonesPerWord; ++i) many += "a ";
    std::string why;
    EXPECT_FALSE(IsValidPronunciation(many, &why));
}

// Every phone symbol: silence, short vowels, consonants, long vowels. The
// stød mark "!" is no phone.
constexpr std::string_view kPhoneSymbols[] = {
    "SIL", "i", "e", "E",  "a",  "A",  "y",  "q",  "Q",  "x",  "u",  "o",  "c",  "O",  "C",  "@",
    "b",   "d", "g", "v",  "f",  "s",  "S",  "m",  "n",  "l",  "j",  "r",  "h",  "p",  "t",  "k",
    "w",   "D", "N", "i:", "e:", "E:", "a:", "A:", "y:", "q:", "Q:", "x:", "u:", "o:", "c:", "O:"};

TEST(PhoneAlphabet, KnowsExactlyItsSymbols) {
    auto listed = [](std::string_view symbol) {
        return std::find(std::begin(kPhoneSymbols), std::end(kPhoneSymbols), symbol) != std::end(kPhoneSymbols);
    };
    for (int first = 0; first < 256; ++first) {
        const std::string one(1, static_cast<char>(first));
        EXPECT_EQ(IsPhoneSymbol(one), listed(one)) << first;
        const std::string with_length = one + ':';
        EXPECT_EQ(IsPhoneSymbol(with_length), listed(with_length)) << first;
    }
    for (const std::string_view symbol : kPhoneSymbols) EXPECT_TRUE(IsPhoneSymbol(symbol)) << symbol;
    EXPECT_FALSE(IsPhoneSymbol(""));
    EXPECT_FALSE(IsPhoneSymbol("SI"));
    EXPECT_EQ(StodField(), "!");
}

// The long form of a vowel is the row of its name with the length mark; "C"
// and "@" have none, nor has a long vowel, a consonant or the stød mark.
TEST(PhoneAlphabet, FindsTheLongFormOfEveryVowelThatHasOne) {
    const struct {
        std::string_view vowel;
        std::string_view long_form;
    } cases[] = {
        {"i", "i:"}, {"e", "e:"}, {"E", "E:"}, {"a", "a:"}, {"A", "A:"}, {"y", "y:"}, {"q", "q:"},
        {"Q", "Q:"}, {"x", "x:"}, {"u", "u:"}, {"o", "o:"}, {"c", "c:"}, {"O", "O:"}, {"C", ""},
        {"@", ""},   {"a:", ""},  {"b", ""},   {"SIL", ""}, {"!", ""},   {"", ""},    {"æ", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(LongFormOf(c.vowel), c.long_form) << '"' << c.vowel << '"';
}

TEST(CaseFolding, LowersAsciiAndLatin1Capitals) {
    EXPECT_EQ(FoldCase(u"ÆBLE Ørred ÅS"), u"æble ørred ås");
    EXPECT_EQ(FoldCase(u"ÀÉÎÕÜÞ"), u"àéîõüþ");
    EXPECT_EQ(FoldCase(u"×÷ß1-"), u"×÷ß1-");  // signs, ß and digits stay
}

TEST(LexiconFile, ReadsEntriesCommentsAndBlankLines) {
    const Lexicon lexicon = Load(
        "\xEF\xBB\xBF# a comment\n"
        "hund\th u1 n !\n"
        "\n"
        "   \t \n"
        "kat\t  k a1 t  \r\n"
        "Æble\tE:1 b l @\n"
        "ok\to2 w k E1 j\t# 12\n"
        "# ukendt\t?\t# 1\n");
    EXPECT_EQ(lexicon.size(), 4u);
    ASSERT_NE(lexicon.Find(u"ok"), nullptr);
    EXPECT_EQ(*lexicon.Find(u"ok"), "o2 w k E1 j");
    ASSERT_NE(lexicon.Find(u"hund"), nullptr);
    EXPECT_EQ(*lexicon.Find(u"hund"), "h u1 n !");
    ASSERT_NE(lexicon.Find(u"kat"), nullptr);
    EXPECT_EQ(*lexicon.Find(u"kat"), "k a1 t");
}

TEST(LexiconFile, LaterEntriesWin) {
    Lexicon lexicon = Load("hund\th u1 n !\nhund\th u:1 n\n");
    std::istringstream second("hund\th u1 n\n");
    LoadLexicon(second, "second.tsv", &lexicon);
    EXPECT_EQ(*lexicon.Find(u"hund"), "h u1 n");
}

TEST(LexiconFile, LooksUpAsWrittenThenLowerCased) {
    const Lexicon lexicon = Load("ørred\tQ1 r @ D\nOle\to:1 l @\nole\to l e\n");
    ASSERT_NE(lexicon.Find(u"ØRRED"), nullptr);
    EXPECT_EQ(*lexicon.Find(u"ØRRED"), "Q1 r @ D");
    EXPECT_EQ(*lexicon.Find(u"Ole"), "o:1 l @");  // the written form first
    EXPECT_EQ(*lexicon.Find(u"OLE"), "o l e");
    EXPECT_EQ(lexicon.Find(u"Ørre"), nullptr);
}

TEST(LexiconFile, LooksUpLongWordsLowerCasedToo) {
    const std::u16string stem(100, u'a');
    Lexicon lexicon;
    lexicon.Add(stem + u"æble", "E:1 b l @");
    ASSERT_NE(lexicon.Find(stem + u"ÆBLE"), nullptr);
    EXPECT_EQ(*lexicon.Find(stem + u"ÆBLE"), "E:1 b l @");
    EXPECT_EQ(lexicon.Find(stem + u"ÆBL"), nullptr);
}

// The table grows many times over while words are added; every word stays
// found, with its latest pronunciation, and no other word is.
TEST(Lexicon, KeepsEveryWordThroughGrowthAndReplacement) {
    constexpr int kWords = 5000;
    auto word_of = [](int i) {
        std::u16string word(static_cast<std::size_t>(1 + i % 13), u'a');  // lengths across whole steps and tails
        word += std::u16string(u"ø") + static_cast<char16_t>(u'a' + i % 26) + static_cast<char16_t>(u'0' + i % 10);
        word += static_cast<char16_t>(0x4E00 + i);
        return word;
    };
    Lexicon lexicon;
    for (int i = 0; i < kWords; ++i) lexicon.Add(word_of(i), "a1");
    for (int i = 0; i < kWords; i += 2) lexicon.Add(word_of(i), "o1 " + std::to_string(i));
    EXPECT_EQ(lexicon.size(), static_cast<std::size_t>(kWords));
    for (int i = 0; i < kWords; ++i) {
        const std::string *pron = lexicon.Find(word_of(i));
        ASSERT_NE(pron, nullptr) << i;
        EXPECT_EQ(*pron, i % 2 == 0 ? "o1 " + std::to_string(i) : "a1") << i;
        const std::u16string word = word_of(i);
        EXPECT_EQ(lexicon.Find(word.substr(0, word.size() - 1)), nullptr) << i;
        EXPECT_EQ(lexicon.Find(word + u"x"), nullptr) << i;
    }
}

TEST(Lexicon, EmptyAndUnknownWordsHaveNoPronunciation) {
    Lexicon empty;
    EXPECT_EQ(empty.Find(u"hund"), nullptr);
    EXPECT_EQ(empty.Find(u""), nullptr);
    Lexicon lexicon;
    lexicon.Add(u"hund", "h u1 n !");
    EXPECT_EQ(lexicon.Find(u""), nullptr);
    EXPECT_EQ(lexicon.Find(u"hun"), nullptr);
    EXPECT_EQ(lexicon.Find(u"hunde"), nullptr);
    ASSERT_NE(lexicon.Find(u"Hund"), nullptr);
    EXPECT_EQ(*lexicon.Find(u"Hund"), "h u1 n !");
}

// The word in a buffer padded as the host pads the word it is asked for,
// with stray units after the padding that no look-up may read as the word's.
struct PaddedCopy {
    explicit PaddedCopy(std::u16string_view word) : units(word) {
        units.append(kPadUnits, u'\0');
        units.append(kGroupUnits, u'?');
    }
    PaddedWord padded() const { return {units.data(), units.size() - kPadUnits - kGroupUnits}; }
    std::u16string units;
};

// A word of the given length whose units differ from one another.
std::u16string WordOfLength(std::size_t length, char16_t first) {
    std::u16string word;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char16_t>(first + i);
    return word;
}

// The padded hash loads the last group whole; it must give the plain one's value.
TEST(Lexicon, PaddedWordsHashAsPlainOnes) {
    for (std::size_t length = 0; length <= 21; ++length) {
        for (const char16_t first : {u'a', u'\u00e6', u'\u4e00'}) {
            const std::u16string word = WordOfLength(length, first);
            EXPECT_EQ(QuickWordHash(PaddedCopy(word).padded()), QuickWordHash(std::u16string_view(word))) << length;
        }
    }
}

// MatchesPaddedWord compares a padded word with units that go on past its length
// (a long lexicon word is followed by the next one): a difference in any
// unit, the last group's included, tells them apart, and nothing past the
// length counts.
TEST(PaddedWord, MatchesTellsEveryDifferingUnit) {
    for (std::size_t length = 1; length <= 21; ++length) {
        const std::u16string word = WordOfLength(length, u'a');
        const PaddedCopy padded(word);
        const std::u16string followed = word + u"zzzz";
        EXPECT_TRUE(MatchesPaddedWord(followed.data(), padded.padded())) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::u16string other = followed;
            other[at] = u'?';
            EXPECT_FALSE(MatchesPaddedWord(other.data(), padded.padded())) << length << " at " << at;
        }
    }
}

// The padded look-up compares short words a group at a time: on every kind
// of word (short, at and past the inline room, a unit apart at either end,
// capitals that only the lower-cased form finds) it answers as the plain one.
TEST(Lexicon, PaddedLookupsAnswerAsPlainOnes) {
    Lexicon lexicon;
    std::vector<std::u16string> listed;
    for (std::size_t length = 0; length <= 17; ++length) listed.push_back(WordOfLength(length, u'a'));
    listed.push_back(u"\u00f8rred");
    listed.push_back(WordOfLength(13, u'a') + u"\u00e6ble");
    for (std::size_t i = 0; i < listed.size(); ++i) lexicon.Add(listed[i], "a1 " + std::to_string(i));

    std::vector<std::u16string> asked = listed;
    for (const std::u16string &word : listed) {
        if (word.empty()) continue;
        asked.push_back(word.substr(1));
        asked.push_back(word.substr(0, word.size() - 1) + u"z");
        asked.push_back(u"z" + word.substr(1));
        asked.push_back(word + u"a");
    }
    asked.push_back(u"\u00d8RRED");
    asked.push_back(u"\u00d8rre");
    asked.push_back(WordOfLength(13, u'A') + u"\u00c6BLE");
    asked.push_back(WordOfLength(12, u'A'));
    asked.push_back(WordOfLength(40, u'a'));
    for (const std::u16string &word : asked) {
        const std::string *plain = lexicon.Find(std::u16string_view(word));
        EXPECT_EQ(lexicon.Find(PaddedCopy(word).padded()), plain) << EncodeUtf8(word);
    }
    EXPECT_NE(lexicon.Find(PaddedCopy(u"\u00d8RRED").padded()), nullptr);
    EXPECT_EQ(Lexicon().Find(PaddedCopy(u"").padded()), nullptr);
}

// The host asks the padded way; a lookup answers it as it answers the word.
TEST(PronLookup, PaddedQuestionsGetTheSameAnswers) {
    Lexicon lexicon;
    lexicon.Add(u"hund", "h u1 n !");
    PronLookup lookup(&lexicon, nullptr);
    for (const std::u16string word : {u"hund", u"Hund", u"kat", u""}) {
        const std::string *plain = lookup.Find(std::u16string_view(word));
        EXPECT_EQ(plain, lexicon.Find(std::u16string_view(word))) << EncodeUtf8(word);
        EXPECT_EQ(lookup.FindPadded(PaddedCopy(word).padded()), plain) << EncodeUtf8(word);
    }
}

// An empty word is a word like any other, whether its view points anywhere or not.
TEST(Lexicon, FindsAnEmptyWordThatIsListed) {
    Lexicon lexicon;
    lexicon.Add(u"", "a1");
    lexicon.Add(u"a", "a:1");
    ASSERT_NE(lexicon.Find(u""), nullptr);
    EXPECT_EQ(*lexicon.Find(u""), "a1");
    ASSERT_NE(lexicon.Find(std::u16string_view()), nullptr);
    EXPECT_EQ(*lexicon.Find(std::u16string_view()), "a1");
    EXPECT_EQ(*lexicon.Find(u"a"), "a:1");
}

// A copied lexicon answers on its own, from words of its own.
TEST(Lexicon, CopiesAnswerAlike) {
    Lexicon original;
    original.Add(u"kat", "k a1 t");
    Lexicon copy = original;
    original.Add(u"kat", "k a:1 t");
    ASSERT_NE(copy.Find(u"kat"), nullptr);
    EXPECT_EQ(*copy.Find(u"kat"), "k a1 t");
    EXPECT_EQ(*original.Find(u"kat"), "k a:1 t");
}

TEST(CaseFolding, TellsWordsLowerCasingWouldChange) {
    EXPECT_TRUE(HasLatin1Capital(u"hUnd"));
    EXPECT_TRUE(HasLatin1Capital(u"ørreD"));
    EXPECT_TRUE(HasLatin1Capital(u"Åen"));
    EXPECT_FALSE(HasLatin1Capital(u"æble ×÷ß1-"));
    EXPECT_FALSE(HasLatin1Capital(u""));
}

TEST(LexiconFile, MalformedLinesNameFileAndLine) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char *error;
    } cases[] = {
        {"hund\th u1 n !\nkat k a t\n", "test.tsv:2: expected"},
        {"\thund\n", "test.tsv:1: empty word"},
        {"# c\n\nhund\t\n", "test.tsv:3: bad pronunciation"},
        {"hund\th u1 n\tx\n", "test.tsv:1: more than one TAB"},
        {"hund\th u1 n\t \n", "test.tsv:1: more than one TAB"},
        {"hu nd\th u n\n", "test.tsv:1: white space"},
        {"hund\th u7 n\n", "test.tsv:1: bad pronunciation"},
        {"h\xC3(nd\th u n\n", "test.tsv:1: invalid UTF-8"},
        // a NUL is refused where it is, not taken into a word that never matches
        {"hund\th u1 n\nho\0s\th o s\n"s, "test.tsv:2:3: NUL byte"},
        {"hus\th u: !\0 s\n"s, "test.tsv:1:11: NUL byte"},
        {"bl\xC3\xA5\0\tb l O\n"s, "test.tsv:1:4: NUL byte"},
        {"hus\th1 u s\n", "test.tsv:1: bad pronunciation: tone digit on \"h\", which is no vowel"},
        {"hus\th u SIL !\n", "test.tsv:1: bad pronunciation: stød mark \"!\" on silence"},
    };
    for (const auto &c : cases) {
        const std::string error = LoadError(c.text);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\" for " << c.text;
    }
}

TEST(LexiconFile, MissingFileIsAnInputErrorThatSaysWhy) {
    Lexicon lexicon;
    try {
        LoadLexiconFile("/nonexistent/lexicon.tsv", &lexicon);
        FAIL() << "no error";
    } catch (const InputError &error) {
        EXPECT_STREQ(error.what(), "/nonexistent/lexicon.tsv: cannot be opened: No such file or directory");
    }
}

// Bytes without end, as /dev/zero gives them, counting what is taken.
class EndlessSource : public ByteSource {
  public:
    explicit EndlessSource(char byte) : byte_(byte) {}
    std::size_t Read(char *buffer, std::size_t capacity) override {
        std::fill(buffer, buffer + capacity, byte_);
        taken += capacity;
        return capacity;
    }
    const std::string &name() const override { return name_; }
    std::size_t taken = 0;

  private:
    char byte_;
    std::string name_ = "endless";
};

TEST(LexiconFile, ALineWithoutEndIsRefusedAfterItsLimit) {
    for (const char byte : {'a', '\0'}) {
        EndlessSource source(byte);
        Lexicon lexicon;
        EXPECT_THROW(LoadLexicon(source, &lexicon), InputError);
        EXPECT_LE(source.taken, 2 * kMaxLexiconLineBytes + (std::size_t{1} << 16)) << int(byte);
    }
    const std::string longest = "a\t" + std::string(kMaxLexiconLineBytes - 2, 'a');  // the most a line may hold
    EXPECT_EQ(LoadError(longest + "\n").rfind("test.tsv:1: bad pronunciation", 0), 0u);
    EXPECT_EQ(LoadError(longest + "a\n").rfind("test.tsv:1: line longer than 4096 bytes", 0), 0u);
}

TEST(RulesFile, MalformedRuleNamesItsLine) {
    try {
        CheckRules("# forkortelser\nkl.\tklokken\nf.eks. for eksempel\n", "rules.tsv");
        FAIL() << "no error";
    } catch (const InputError &error) {
        EXPECT_EQ(std::string(error.what()).rfind("rules.tsv:3:", 0), 0u) << error.what();
    }
    EXPECT_THROW(CheckRules("kl.\tklo\xFFkken\n", "rules.tsv"), InputError);
}

// A file of the test's own in the temporary folder, removed with the test.
class TempFile {
  public:
    TempFile(const std::string &name, const std::string &text)
        : path_(testing::TempDir() + "nlpda_lexicon_test_" + std::to_string(getpid()) + "_" + name) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string &path() const { return path_; }

  private:
    std::string path_;
};

TEST(RulesFile, EveryFileAppliesInOrderAndALaterRuleWins) {
    const TempFile first("first.tsv", "\xEF\xBB\xBFkl.\tklokken\nca.\tcirka");
    const TempFile second("second.tsv", "\xEF\xBB\xBF# more\nkl.\tklokka\r\nnr.\tnummer\n");
    const RuleSet rules = LoadRulesFiles({first.path(), second.path()});
    EXPECT_EQ(rules.text, "kl.\tklokken\nca.\tcirka\n# more\nkl.\tklokka\r\nnr.\tnummer\n");
    EXPECT_EQ(rules.abbreviations, (std::vector<std::string>{"kl.", "ca.", "kl.", "nr."}));
    HReplacer replacer = HReplacer_create();
    ASSERT_EQ(HReplacer_addRuleSet(replacer, rules.text.data(), rules.text.size()), 0);
    char16_t *applied = HReplacer_apply(replacer, u"kl. 5 ca. nr. 3");
    EXPECT_EQ(std::u16string(applied), u"klokka 5 cirka nummer 3");
    nuv_free(applied);
    HReplacer_delete(replacer);
}

TEST(RulesFile, RefusesLongLinesNulsAndFilesItCannotOpenSayingWhy) {
    using namespace std::string_literals;
    const TempFile long_line("long.tsv", "kl.\tklokken\na\t" + std::string(kMaxRuleLineBytes, 'b') + "\n");
    const TempFile nul("nul.tsv", "kl.\tklokken\nca\tci\0rka\n"s);
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {long_line.path(), long_line.path() + ":2: line longer than 1024 bytes"},
        {nul.path(), nul.path() + ":2:6: NUL byte"},
        {"/nonexistent/rules.tsv", "/nonexistent/rules.tsv: cannot be opened: No such file or directory"},
        {"/", "/: is a directory"},
    };
    for (const auto &c : cases) {
        try {
            LoadRulesFile(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const InputError &error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
    }
}

TEST(RulesFile, AbbreviationsAreTheFromsEndingInAPeriod) {
    const RuleSet rules = CheckRules("\xEF\xBB\xBFkl.\tklokken\r\n# x.\ty\nca\tcirka\nf.eks.\tfor eksempel\n", "r");
    EXPECT_EQ(rules.abbreviations, (std::vector<std::string>{"kl.", "f.eks."}));
}

// A fallback that counts its calls.
class CountingG2p : public G2p {
  public:
    G2pAnswer Pronounce(std::u16string_view word) override {
        ++calls;
        if (word == u"ukendt") return {};
        if (word == u"tabt") return {std::nullopt, {"no phone for espeak-ng's \"Q\""}};
        if (word == u"lang") {
            std::string many;
            for (std::size_t i = 0; i <= kMaxPhonesPerWord; ++i) many += "a ";
            return {many, {}};
        }
        return {"a1", {}};
    }
    int calls = 0;
};

TEST(PronLookup, LexiconFirstThenFallbackOncePerWord) {
    const Lexicon lexicon = Load("hund\th u1 n !\n");
    CountingG2p g2p;
    PronLookup lookup(&lexicon, &g2p);
    ASSERT_NE(lookup.Find(u"Hund"), nullptr);
    EXPECT_EQ(*lookup.Find(u"Hund"), "h u1 n !");
    EXPECT_EQ(lookup.Find(u"Hund"), lexicon.Find(u"Hund"));  // the lexicon's own entry
    EXPECT_EQ(g2p.calls, 0);
    for (int i = 0; i < 3; ++i) {  // LookupPron asks twice per word
        const std::string *kat = lookup.Find(u"kat");
        ASSERT_NE(kat, nullptr);
        EXPECT_EQ(*kat, "a1");  // the fallback's answer
        EXPECT_EQ(lookup.Find(u"ukendt"), nullptr);
    }
    EXPECT_EQ(g2p.calls, 2);
}

TEST(PronLookup, FallbackAnswerTheModuleCannotBuildIsNone) {
    CountingG2p g2p;
    PronLookup lookup(nullptr, &g2p);
    EXPECT_EQ(lookup.Find(u"lang"), nullptr);
    EXPECT_EQ(lookup.Find(u"lang"), nullptr);
    EXPECT_EQ(g2p.calls, 1);
    EXPECT_EQ(lookup.TakeNotes(), (std::vector<std::string>{"«lang»: the fallback's pronunciation is passed over: "
                                                            "more than 256 phones"}));
}

// What the fallback lost is said for every utterance the word is asked in,
// once each, whether the fallback or its cache answered.
TEST(PronLookup, NotesWhatTheFallbackLost) {
    CountingG2p g2p;
    PronLookup lookup(nullptr, &g2p);
    const std::vector<std::string> lost = {"«tabt»: no phone for espeak-ng's \"Q\""};
    for (int utterance = 0; utterance < 2; ++utterance) {
        EXPECT_EQ(lookup.Find(u"tabt"), nullptr);
        ASSERT_NE(lookup.Find(u"kat"), nullptr);
        EXPECT_EQ(lookup.Find(u"tabt"), nullptr);
        EXPECT_EQ(lookup.TakeNotes(), lost);
    }
    EXPECT_TRUE(lookup.TakeNotes().empty());
    EXPECT_EQ(g2p.calls, 2);
}

TEST(PronLookup, WithoutFallbackUnknownWordsHaveNone) {
    const Lexicon lexicon = Load("hund\th u1 n !\n");
    PronLookup lookup(&lexicon, nullptr);
    EXPECT_EQ(lookup.Find(u"kat"), nullptr);
}

// A fallback several threads may call: counts its calls per word.
class ThreadSafeCountingG2p : public G2p {
  public:
    G2pAnswer Pronounce(std::u16string_view word) override {
        const std::lock_guard<std::mutex> hold(lock_);
        ++calls_[std::u16string(word)];
        if (word == u"ukendt") return {};
        return {word.size() % 2 == 0 ? "a1" : "e1 n", {}};
    }
    std::map<std::u16string, int> calls() {
        const std::lock_guard<std::mutex> hold(lock_);
        return calls_;
    }

  private:
    std::mutex lock_;
    std::map<std::u16string, int> calls_;
};

TEST(FallbackCache, ThreadsSharingItAskTheFallbackOncePerWord) {
    const std::vector<std::u16string> words = {u"hus", u"have", u"ukendt", u"bil", u"cykel", u"ø", u"tog"};
    ThreadSafeCountingG2p g2p;
    FallbackCache cache(&g2p);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            PronLookup lookup(nullptr, cache);
            for (int round = 0; round < 200; ++round) {
                const std::u16string &word = words[(round + t) % words.size()];
                const std::string *pron = lookup.Find(word);
                const bool right = word == u"ukendt"
                                       ? pron == nullptr
                                       : pron != nullptr && *pron == (word.size() % 2 == 0 ? "a1" : "e1 n");
                if (!right) ++wrong;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
    const std::map<std::u16string, int> calls = g2p.calls();
    EXPECT_EQ(calls.size(), words.size());
    for (const auto &[word, count] : calls) EXPECT_EQ(count, 1) << EncodeUtf8(word);
}

TEST(FallbackCache, StaysBoundedOverALargeVocabulary) {
    CountingG2p g2p;
    FallbackCache cache(&g2p);
    std::string pron;
    std::vector<std::string> losses;
    for (std::size_t i = 0; i < 2 * kMaxCachedPronunciations; ++i)
        ASSERT_TRUE(cache.Find(u"ord" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                   std::u16string(1, static_cast<char16_t>(0x4E00 + i / 26)),
                               &pron, &losses));
    EXPECT_EQ(pron, "a1");
    // the first word was let go on the way and is asked anew
    const int before = g2p.calls;
    ASSERT_TRUE(cache.Find(u"orda一", &pron, &losses));
    EXPECT_EQ(g2p.calls, before + 1);
}

}  // namespace
}  // namespace nlpda_tool
