// SPDX-License-Identifier: GPL-3.0-or-later
// From the module's processed tree to what espeak-ng is to say: one mnemonic
// per phone, tone as stress, stød on the vowel espeak-ng gives it to, each
// phrase a clause with its intonation and its pause, and a note for all that
// cannot be spoken.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/break_time.h"
#include "audio/phone_mnemonics.h"
#include "audio/speech_plan.h"
#include "input/byte_source.h"
#include "input/plain_text_reader.h"
#include "input/ssml_document.h"
#include "input/ssml_reader.h"
#include "lexicon/espeak_phoneme_map.h"
#include "lexicon/phone_alphabet.h"
#include "nlpda/host_fixture.h"
#include "pron/phone_table.h"

namespace nlpda_test {
namespace {

// The phone symbols of the module's table: every row but the stød mark.
const std::vector<std::string_view> &PhoneSymbols() {
    // Built once, on the first call. The views point into the module's table, so no symbol is
    // copied.
    static const std::vector<std::string_view> symbols = [] {
        std::vector<std::string_view> found;
        for (std::size_t i = 0; i < nlpda::kPhoneRowCount; ++i)
            if (nlpda_tool::IsPhoneSymbol(nlpda::PhoneTable[i].symbol)) found.push_back(nlpda::PhoneTable[i].symbol);
        return found;
    }();
    return symbols;
}

using nlpda_tool::SpeechPart;
using nlpda_tool::SpeechPlan;
using nlpda_tool::Utterance;

constexpr std::uint64_t kShort = nlpda_tool::kShortBreakMilliseconds;
constexpr std::uint64_t kLong = nlpda_tool::kLongBreakMilliseconds;

// The two things a test compares of a SpeechPart: the text for espeak-ng and the milliseconds of
// silence after it.
struct Part {
    std::string clause;
    std::uint64_t pause;
    bool operator==(const Part &) const = default;
};

// Lets GoogleTest print a part readably when a comparison fails.
std::ostream &operator<<(std::ostream &out, const Part &part) {
    return out << '{' << part.clause << ", " << part.pause << '}';
}

std::vector<Part> Parts(const SpeechPlan &plan) {
    std::vector<Part> parts;
    for (const SpeechPart &part : plan.parts) parts.push_back({part.clause, part.pause_milliseconds});
    return parts;
}

// A made-up word of letters only, one for each i.
std::string WordName(std::size_t i) {
    // Two letters count in base 26: 0 gives "ordaa", 27 gives "ordbb". Names stay distinct, and
    // made of letters, up to 675.
    return std::string("ord") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
}

// Widens byte by byte, which is right only for ASCII; the made-up words are nothing else.
std::u16string Wide(const std::string &ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Takes a text along the whole road: Use sets the lexicon, ReadText or ReadSsml builds the
// utterances, and Plan processes one and turns it into clauses. A test that needs words of its own
// has to call Use before it reads.
class SpeechPlanTest : public ModuleTest {
  protected:
    // The lexicon is put in place first, because MakeModule is to work with the new words.
    void Use(std::map<std::u16string, std::string> words) {
        source_ = MapSource(std::move(words));
        MakeModule(nullptr);
    }

    std::vector<Utterance> ReadText(const std::string &text) {
        nlpda_tool::StringSource source(text, "<text>");
        nlpda_tool::PlainTextReader reader(source, {}, *builder_, host_->replacer());
        std::vector<Utterance> utterances;
        Utterance utterance;
        while (reader.Next(&utterance)) utterances.push_back(std::move(utterance));
        // The one Utterance is moved from in each round and filled again by the next call of the
        // reader.
        return utterances;
    }

    std::vector<Utterance> ReadSsml(const std::string &ssml) {
        // Kept in the fixture, so the parsed document outlives this function along with the
        // utterances read from it; the next call replaces it.
        document_ = nlpda_tool::SsmlDocument::Parse(ssml, "in.xml");
        nlpda_tool::SsmlReader reader(*document_, *builder_, host_->replacer(), host_->converter());
        std::vector<Utterance> utterances;
        reader.Read([&](Utterance &&utterance) { utterances.push_back(std::move(utterance)); });
        return utterances;
    }

    SpeechPlan Plan(Utterance &utterance) {
        // The phones come from this step, so it has to run before PlanSpeech. The notes are
        // cleared as well: after each call notes_ holds those of the latest plan only.
        Process(utterance.root.get());
        notes_.clear();
        return nlpda_tool::PlanSpeech(utterance, host_->iface()->lang_tag, &notes_);
    }

    // The plan of a text that is one utterance.
    std::vector<Part> PlanOfText(const std::string &text) {
        std::vector<Utterance> utterances = ReadText(text);
        EXPECT_EQ(utterances.size(), 1u) << text;
        // The count is only an EXPECT, as this function returns a value, so an empty result has to
        // be guarded against before the first element is used.
        return utterances.empty() ? std::vector<Part>() : Parts(Plan(utterances[0]));
    }

    std::unique_ptr<nlpda_tool::SsmlDocument> document_;
    std::vector<std::string> notes_;
};

// Stress and stød are both written right before the vowel, not at the start of the syllable: k C1
// m ! becomes k'?Vm.
TEST_F(SpeechPlanTest, TheRoadOfOneSentence) {
    std::vector<Utterance> utterances = ReadText("Kom du 3. maj?");
    ASSERT_EQ(utterances.size(), 1u);
    const SpeechPlan plan = Plan(utterances[0]);
    EXPECT_EQ(plan.utterance_number, 1u);
    // k C1 m !, d u1, t r e:1 !, m A1 j !: a question, cut after «tre» by the full stop.
    EXPECT_EQ(Parts(plan), (std::vector<Part>{{"[[k'?Vm d'u tr'?e:]]?", kLong}, {"[[m'?Aj]]?", kLong}}));
    EXPECT_TRUE(notes_.empty());
}

struct WordCase {
    const char *pronunciation;
    const char *spoken;  // the word's mnemonics
    // The rule the case stands for; it is printed when the case fails.
    const char *why;
};

// Each pronunciation as the module builds it (syllables, stød and coda
// marks), and what espeak-ng is given for it.
const WordCase kWordCases[] = {
    {"h u1 n !", "h'?un", "stød on the sonorant after a short vowel goes to the vowel"},
    {"h u:1 ! s", "h'?u:s", "stød on a long vowel stays there"},
    {"s q:1 !", "s'Y:?", "ø has no stød form: the glottal stop after it"},
    {"b @1 !", "b'@-?", "nor has ə"},
    {"h a:2 n ! -d @ n", "h,?&:nd@-n", "tone 2 is secondary stress; stød of the first syllable on its vowel"},
    {"m o: r", "mo:r", "tone 0: no mark; the coda mark on ʁ is dropped"},
    {"k a1 l @ SIL", "k'&l@-_", "silence is espeak-ng's short pause"},
    {"a1 l n", "'&ln", "the stress mark before the vowel at the start"},
    {"d e2 b1 a", "d,eb'&", "a syllable's tone wherever its digit stood"},
};

TEST_F(SpeechPlanTest, EachWordAsEspeakNgIsToSayIt) {
    std::map<std::u16string, std::string> words;
    // All the words go into one lexicon, so the module is made once; word i of the text is then
    // case i of the table.
    for (std::size_t i = 0; i < std::size(kWordCases); ++i) words[Wide(WordName(i))] = kWordCases[i].pronunciation;
    Use(words);
    for (std::size_t i = 0; i < std::size(kWordCases); ++i) {
        // A lone word without punctuation forms a single clause, closed by a full stop and
        // followed by the long pause.
        EXPECT_EQ(PlanOfText(WordName(i)),
                  (std::vector<Part>{{std::string("[[") + kWordCases[i].spoken + "]].", kLong}}))
            << kWordCases[i].pronunciation << ": " << kWordCases[i].why;
        EXPECT_TRUE(notes_.empty()) << kWordCases[i].pronunciation;
    }
}

// The sign after the brackets carries the intonation: a comma after a short break, a full stop
// after a long one, a question mark in a question. Words within a clause are parted by spaces, and
// a clause runs on until the next break.
TEST_F(SpeechPlanTest, PhraseBreaksEndClausesWithTheirIntonationAndPause) {
    // A colon is a short break, a comma a long one, a question flags every word before its "?".
    EXPECT_EQ(PlanOfText("hej: nul, to en"),
              (std::vector<Part>{{"[[h'&j]],", kShort}, {"[[n'0l]].", kLong}, {"[[t'?o: 'en]].", kLong}}));
    EXPECT_EQ(PlanOfText("hej du?"), (std::vector<Part>{{"[[h'&j d'u]]?", kLong}}));
}

TEST_F(SpeechPlanTest, BreakTimesArePausesOfThatTime) {
    std::vector<Utterance> utterances =
        ReadSsml(R"(<speak>hej<break time="1.5s"/>du<break time="250ms"/><break/>to<break time="2s"/></speak>)");
    // The plan below takes the first utterance, so the test has to end here if there is none.
    ASSERT_EQ(utterances.size(), 1u);
    // A later break without time keeps the earlier time; the last word's
    // "long" keeps the time of the break after it.
    EXPECT_EQ(Parts(Plan(utterances[0])),
              (std::vector<Part>{{"[[h'&j]].", 1500}, {"[[d'u]].", 250}, {"[[t'?o:]].", 2000}}));
    // With no time given anywhere, a break has the long pause.
    utterances = ReadSsml(R"(<speak>hej<break/>du</speak>)");
    EXPECT_EQ(Parts(Plan(utterances[0])), (std::vector<Part>{{"[[h'&j]].", kLong}, {"[[d'u]].", kLong}}));
}

TEST_F(SpeechPlanTest, WhatCannotBeSpokenIsNoted) {
    std::vector<Utterance> utterances =
        ReadSsml(R"(<speak>hej <phoneme ph="ˈθæ">tak</phoneme> <lang xml:lang="en-GB">hello</lang> xyz to</speak>)");
    ASSERT_EQ(utterances.size(), 1u);
    // What can be spoken is kept: of «tak» only θ is left out while its vowel stays with its
    // stress, and the words around the gaps still form one clause.
    EXPECT_EQ(Parts(Plan(utterances[0])), (std::vector<Part>{{"[[h'&j '& t'?o:]].", kLong}}));
    // The notes come in the order of the text.
    EXPECT_EQ(notes_, (std::vector<std::string>{
                          "phone «θ» of «tak» has no espeak-ng mnemonic: not spoken",
                          "«hello» (en-GB) is not in the module's language: not spoken",
                          "«xyz» has no phones: not spoken",
                      }));

    // A syllable of one consonant: the consonant is still spoken, and only its stød is lost.
    Use({{u"n", "n !"}});
    EXPECT_EQ(PlanOfText("n"), (std::vector<Part>{{"[[n]].", kLong}}));
    EXPECT_EQ(notes_, std::vector<std::string>{"stød in «n» has no vowel in its syllable to carry it: not spoken"});
}

TEST_F(SpeechPlanTest, AWordWithoutPhonesStillHasItsPause) {
    // The clause is empty but not left out, because the pause after the comma hangs on it.
    EXPECT_EQ(PlanOfText("xyz, hej"), (std::vector<Part>{{"", kLong}, {"[[h'&j]].", kLong}}));
    EXPECT_EQ(notes_, std::vector<std::string>{"«xyz» has no phones: not spoken"});
}

TEST_F(SpeechPlanTest, ABreakTimeThatIsNoTimeGivesTheBreaksOwnPause) {
    std::vector<Utterance> utterances = ReadText("hej: du");
    ASSERT_EQ(utterances.size(), 1u);
    // Done by hand instead of through Plan, because the feature has to be set between processing
    // and planning.
    Process(utterances[0].root.get());
    Item hej = ItemsTagged(utterances[0].root.get(), WordTagName()).front();
    // Stands in for a time that cannot be read. The break itself is the short one of the colon, so
    // its own pause is used and the note names that length.
    item_set_wstring(hej, "time", u"soon");
    notes_.clear();
    EXPECT_EQ(Parts(nlpda_tool::PlanSpeech(utterances[0], host_->iface()->lang_tag, &notes_)),
              (std::vector<Part>{{"[[h'&j]],", kShort}, {"[[d'u]].", kLong}}));
    EXPECT_EQ(notes_,
              std::vector<std::string>{
                  "break time «soon» after «hej» is no time (such as 500ms or 1.5s): a pause of 200 ms is made"});
}

TEST(BreakTime, ReadsMillisecondsAndSeconds) {
    // Digits below a millisecond are cut off, not rounded: 2.0005s gives 2000 and 12.7ms gives 12.
    // A fraction may lack the digits before its point but not those after it, and signs, spaces,
    // exponents and capital units are refused. The limit applies to milliseconds:
    // 18446744073709552 seconds fit in 64 bits, but a thousand times that is past
    // 18446744073709551615.
    const std::pair<const char *, std::optional<std::uint64_t>> cases[] = {
        {"500ms", 500},
        {"0ms", 0},
        {"1s", 1000},
        {"1.5s", 1500},
        {"0.25s", 250},
        {".5s", 500},
        {"2.0005s", 2000},
        {"12.7ms", 12},
        {"", {}},
        {"ms", {}},
        {"s", {}},
        {"5", {}},
        {"1.s", {}},
        {"-1s", {}},
        {"+1s", {}},
        {"1 s", {}},
        {"1e3ms", {}},
        {"1.5.5s", {}},
        {"10S", {}},
        {"1min", {}},
        {"18446744073709551615ms", 18446744073709551615ull},
        {"18446744073709551616ms", {}},  // one more than fits
        {"18446744073709552s", {}},      // fits as seconds, not as milliseconds
    };
    for (const auto &[text, expected] : cases) EXPECT_EQ(nlpda_tool::BreakMilliseconds(text), expected) << text;
}

TEST(PhoneMnemonics, EveryPhoneOfTheAlphabetHasOneRow) {
    std::set<std::string_view> symbols;
    std::set<std::string_view> names;
    for (const nlpda_tool::PhoneMnemonic &row : nlpda_tool::PhoneMnemonics()) {
        EXPECT_TRUE(nlpda_tool::IsPhoneSymbol(row.symbol)) << row.symbol;
        // insert reports false for a value already in the set, which makes these two lines the
        // check for duplicates.
        EXPECT_TRUE(symbols.insert(row.symbol).second) << row.symbol << " twice";
        EXPECT_TRUE(names.insert(row.ipa).second) << row.ipa << " twice";
        // Compares addresses: the lookup has to return this very row, not just an equal one.
        EXPECT_EQ(nlpda_tool::FindPhoneMnemonic(row.ipa), &row) << row.ipa;
    }
    // The set holds each symbol once, so a phone without a row would leave it smaller than the
    // alphabet.
    EXPECT_EQ(symbols.size(), PhoneSymbols().size());
}

// The part of a mnemonic before its length mark.
std::string_view Unlengthened(std::string_view mnemonic) { return mnemonic.substr(0, mnemonic.find(':')); }

// The way back agrees with the way there: the fallback maps each chosen
// mnemonic onto the phone it was chosen for, and each stød form is the same
// vowel with stød.
TEST(PhoneMnemonics, TheFallbackMapsEachMnemonicBackOntoItsPhone) {
    using nlpda_tool::EspeakLanguage;
    using nlpda_tool::EspeakPhonemeKind;
    using nlpda_tool::FindEspeakPhoneme;
    for (const nlpda_tool::PhoneMnemonic &row : nlpda_tool::PhoneMnemonics()) {
        // The lookup is made without the length mark: "o:" is looked for as "o". The conversion
        // further down gets the whole mnemonic, so the length is checked there.
        const nlpda_tool::EspeakPhoneme *plain = FindEspeakPhoneme(EspeakLanguage::kDanish, Unlengthened(row.mnemonic));
        ASSERT_NE(plain, nullptr) << row.mnemonic;
        // Silence is no sound to be turned back into a phone, so its kind is all there is to
        // check.
        if (row.symbol == "SIL") {
            EXPECT_EQ(plain->kind, EspeakPhonemeKind::kSilent);
            continue;
        }
        EXPECT_EQ(nlpda_tool::ConvertEspeakMnemonics(row.mnemonic).pronunciation, std::string(row.symbol))
            << row.mnemonic;
        // The row's own vowel flag has to agree with what the fallback knows of the phoneme.
        EXPECT_EQ(row.vowel, plain->kind == EspeakPhonemeKind::kVowel) << row.mnemonic;
        EXPECT_FALSE(plain->stod) << row.mnemonic;
        // Some phones, such as ø and ə, have no stød form; for these the check ends here.
        if (row.stod_mnemonic.empty()) continue;
        // The stød form is the plain mnemonic with "?" in front, so a change to one has to be made
        // to the other.
        EXPECT_EQ(row.stod_mnemonic, "?" + std::string(row.mnemonic));
        const nlpda_tool::EspeakPhoneme *with_stod =
            FindEspeakPhoneme(EspeakLanguage::kDanish, Unlengthened(row.stod_mnemonic));
        ASSERT_NE(with_stod, nullptr) << row.stod_mnemonic;
        EXPECT_TRUE(with_stod->stod) << row.stod_mnemonic;
        // Equal symbols mean that the two differ in stød alone and not in the vowel.
        EXPECT_EQ(with_stod->symbols, plain->symbols) << row.stod_mnemonic;
    }
}

// The IPA names of the table are the names the module gives the phones.
TEST_F(SpeechPlanTest, TheTableKnowsEveryNameTheModuleMakes) {
    std::map<std::u16string, std::string> words;
    // Each phone becomes the whole pronunciation of a word of its own, so whatever name comes out
    // belongs to that phone.
    for (std::size_t i = 0; i < PhoneSymbols().size(); ++i) words[Wide(WordName(i))] = std::string(PhoneSymbols()[i]);
    Use(words);
    for (std::size_t i = 0; i < PhoneSymbols().size(); ++i) {
        const std::string_view symbol = PhoneSymbols()[i];
        std::vector<Utterance> utterances = ReadText(WordName(i));
        ASSERT_EQ(utterances.size(), 1u);
        Process(utterances[0].root.get());
        const std::vector<Item> phones = ItemsTagged(utterances[0].root.get(), PhoneTagName());
        // Exactly one phone is expected: with more or fewer, the name read next could not be tied
        // to the symbol.
        ASSERT_EQ(phones.size(), 1u) << symbol;
        const std::string name = nlpda_tool::FeatureUtf8(phones[0], "name");
        const nlpda_tool::PhoneMnemonic *row = nlpda_tool::FindPhoneMnemonic(name);
        ASSERT_NE(row, nullptr) << symbol;
        // Closes the circle: symbol to word, word to the module's IPA name, name to row, and row
        // back to the symbol it started from. A renamed phone or a swapped row breaks it.
        EXPECT_EQ(row->symbol, symbol);
    }
}

}  // namespace
}  // namespace nlpda_test
