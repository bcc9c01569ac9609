// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/speech_plan.h"

#include <optional>
#include <string_view>

#include "audio/break_time.h"
#include "audio/phone_mnemonics.h"
#include "output/spoken_units.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Marks the module writes after a phone's IPA letters. The coda mark says
// only where the phone stands, which espeak-ng works out for itself.
constexpr std::string_view kStodMark = "\u02C0";
constexpr std::string_view kCodaMark = "\u031A";
// A phone is one base character and the combining marks and modifier
// letters after it, as the tree's phone names are made.
constexpr char32_t kFirstCombiningMark = 0x0300;
constexpr char32_t kLastCombiningMark = 0x036F;
constexpr char32_t kFirstModifierLetter = 0x02B0;
constexpr char32_t kLastModifierLetter = 0x02FF;

constexpr std::string_view kPhonemesOpen = "[[";
constexpr std::string_view kPhonemesClose = "]]";
constexpr char kWordSeparator = ' ';
constexpr std::string_view kPrimaryStress = "'";
constexpr std::string_view kSecondaryStress = ",";
constexpr std::string_view kPrimaryTone = "1";
constexpr std::string_view kSecondaryTone = "2";
// What follows the phonemes of a phrase: espeak-ng's intonation for it.
constexpr char kQuestionEnd = '?';
constexpr char kShortBreakEnd = ',';
constexpr char kStatementEnd = '.';

constexpr std::string_view kQuestionFlag = "question";
constexpr std::string_view kShortDelay = "short";

// The stød mark (U+02C0) and the length mark (U+02D0) fall in the modifier range and the coda mark
// (U+031A) in the combining range, so all of them stay with the letter before them.
bool IsMark(char32_t code_point) {
    return (code_point >= kFirstCombiningMark && code_point <= kLastCombiningMark) ||
           (code_point >= kFirstModifierLetter && code_point <= kLastModifierLetter);
}

// The phone names run together in a syllable's phones, one by one.
std::vector<std::string_view> SplitPhones(std::string_view phones) {
    std::vector<std::string_view> names;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < phones.size();) {
        const Utf8Step step = DecodeAt(phones, at);
        // Any valid code point that is no mark ends the name before it, and so does an invalid
        // byte. "uːˀd" gives "uːˀ" and "d". At the very start there is nothing to end, so a
        // leading mark simply begins the first name.
        if (at > begin && !(step.valid && IsMark(step.code_point))) {
            names.push_back(phones.substr(begin, at - begin));
            begin = at;
        }
        at += step.length;
    }
    // The loop ends a name when the next one begins, so the last name is still open here.
    if (begin < phones.size()) names.push_back(phones.substr(begin));
    return names;
}

// The name without every copy of the mark; true in *had when there was one.
std::string WithoutMark(std::string_view name, std::string_view mark, bool *had) {
    std::string rest;
    for (std::size_t at = 0; at < name.size();) {
        // Comparing at every byte is enough: in valid UTF-8 the mark's first byte is a lead byte,
        // so it cannot match inside another character. *had is set but not cleared, so the caller
        // starts it at false.
        if (name.substr(at).starts_with(mark)) {
            *had = true;
            at += mark.size();
        } else {
            rest += name[at++];
        }
    }
    return rest;
}

struct Phone {
    const PhoneMnemonic *row;
    bool stod;
};

// Gathers words into words_ until a unit with a delay turns them into a SpeechPart. Units must
// come in spoken order, and Finish comes last, since it moves the plan out.
class PlanMaker {
  public:
    PlanMaker(std::size_t number, std::vector<std::string> *notes) : notes_(notes) { plan_.utterance_number = number; }

    void AddUnit(const SpokenUnit &unit) {
        if (unit.foreign) {
            Note("«" + unit.text + "» (" + unit.language + ") is not in the module's language: not spoken");
            return;
        }
        AddWord(unit);
        // The word goes in first, because the delay is the pause after its unit and the word
        // belongs to the phrase being ended.
        if (!unit.delay.empty()) EndPhrase(unit);
    }

    SpeechPlan Finish() {
        // Words that no break followed still make a part, spoken as a statement with no pause.
        // After a break words_ is empty, and no further part is added.
        if (!words_.empty()) EndPhraseWith(kStatementEnd, 0);
        return std::move(plan_);
    }

  private:
    void Note(std::string note) { notes_->push_back(std::move(note)); }

    void AddWord(const SpokenUnit &unit) {
        // Set anew by each unit that comes here, so the last one before the break decides whether
        // the phrase is a question.
        question_ = unit.flag == kQuestionFlag;
        std::string word;
        for (const Syllable &syllable : unit.Syllables()) AddSyllable(unit.text, syllable, &word);
        if (unit.Syllables().empty()) Note("«" + unit.text + "» has no phones: not spoken");
        // A word with nothing to speak adds no separator either, so no double space gets into the
        // clause.
        if (word.empty()) return;
        if (!words_.empty()) words_ += kWordSeparator;
        words_ += word;
    }

    // The syllable's mnemonics, the stress mark before its vowel and its
    // stød, wherever in the syllable the module put it, on that vowel.
    void AddSyllable(const std::string &word, const Syllable &syllable, std::string *out) {
        // The syllable is read in full before anything is written: the stød mark may stand on a
        // consonant after the vowel, yet it changes the mnemonic of that earlier vowel.
        std::vector<Phone> phones;
        bool stod = false;
        for (std::string_view name : SplitPhones(syllable.phones)) {
            bool has_stod = false;
            bool coda = false;  // where the phone stands: espeak-ng works that out itself
            const std::string base = WithoutMark(WithoutMark(name, kStodMark, &has_stod), kCodaMark, &coda);
            const PhoneMnemonic *row = FindPhoneMnemonic(base);
            if (row == nullptr) {
                Note("phone «" + std::string(name) + "» of «" + word + "» has no espeak-ng mnemonic: not spoken");
                continue;
            }
            // One mark anywhere in the syllable is enough, and several count as one.
            stod = stod || has_stod;
            phones.push_back({row, has_stod});
        }
        bool vowel_met = false;
        for (const Phone &phone : phones) {
            // The syllable's first vowel takes the stress and the stød; consonants and later
            // vowels are written plain. A "u:" with stød and tone "1" comes out as "'?u:", the
            // stress mark ahead of the whole stød form.
            if (!phone.row->vowel || vowel_met) {
                *out += phone.row->mnemonic;
                continue;
            }
            vowel_met = true;
            if (syllable.tone == kPrimaryTone) *out += kPrimaryStress;
            if (syllable.tone == kSecondaryTone) *out += kSecondaryStress;
            AddVowel(*phone.row, stod, out);
        }
        if (stod && !vowel_met) Note("stød in «" + word + "» has no vowel in its syllable to carry it: not spoken");
    }

    static void AddVowel(const PhoneMnemonic &vowel, bool stod, std::string *out) {
        if (!stod) {
            *out += vowel.mnemonic;
        } else if (!vowel.stod_mnemonic.empty()) {
            *out += vowel.stod_mnemonic;
        } else {
            *out += vowel.mnemonic;
            *out += kGlottalMnemonic;
        }
    }

    void EndPhrase(const SpokenUnit &unit) {
        // Every delay other than "short" takes the long pause; AddUnit has already left out the
        // empty one.
        std::uint64_t pause = unit.delay == kShortDelay ? kShortBreakMilliseconds : kLongBreakMilliseconds;
        if (!unit.time.empty()) {
            // A readable time replaces the pause of the delay, even when it is 0. An unreadable
            // one leaves that pause in place, and the note tells its length.
            if (const std::optional<std::uint64_t> time = BreakMilliseconds(unit.time)) {
                pause = *time;
            } else {
                Note("break time «" + unit.time + "» after «" + unit.text +
                     "» is no time (such as 500ms or 1.5s): a pause of " + std::to_string(pause) + " ms is made");
            }
        }
        // A question outranks the kind of break: with a short delay it still ends in "?", while
        // the pause stays short.
        const char end = question_ ? kQuestionEnd : unit.delay == kShortDelay ? kShortBreakEnd : kStatementEnd;
        EndPhraseWith(end, pause);
    }

    // Without words the clause stays empty but the part is still added, so that a break on its own
    // keeps its pause.
    void EndPhraseWith(char end, std::uint64_t pause) {
        SpeechPart part;
        if (!words_.empty()) {
            part.clause.reserve(kPhonemesOpen.size() + words_.size() + kPhonemesClose.size() + 1);
            part.clause += kPhonemesOpen;
            part.clause += words_;
            part.clause += kPhonemesClose;
            part.clause += end;
        }
        part.pause_milliseconds = pause;
        plan_.parts.push_back(std::move(part));
        // Emptied for the next phrase; question_ needs no reset, as the next word sets it before
        // it is read.
        words_.clear();
    }

    // The caller's list, not owned; it must outlive the maker.
    std::vector<std::string> *notes_;
    SpeechPlan plan_;
    std::string words_;  // the mnemonics of the phrase so far
    bool question_ = false;
};

}  // namespace

SpeechPlan PlanSpeech(const Utterance &utterance, const char16_t *module_language, std::vector<std::string> *notes) {
    PlanMaker maker(utterance.number, notes);
    SpokenUnitReader reader(utterance.root.get(), module_language);
    while (const SpokenUnit *unit = reader.Next()) maker.AddUnit(*unit);
    return maker.Finish();
}

}  // namespace nlpda_tool
