#include "lexicon/espeak_phoneme_map.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lexicon/phone_alphabet.h"
#include "text/separated_fields.h"

namespace nlpda_tool {
namespace {

using Kind = EspeakPhonemeKind;

// Stress marks that may stand before a mnemonic, and the tone they give.
constexpr char kPrimaryStress = '\'';
constexpr char kSecondaryStress = ',';
constexpr char kUnstressed = '%';
constexpr char kStressOnPrevious = '=';
constexpr int kPrimaryTone = 1;
constexpr int kSecondaryTone = 2;
constexpr char kLanguageSwitchOpen = '(';
constexpr std::string_view kSeparators = "~ \t\r\n";
// The suffix that lengthens a mnemonic ("o:").
constexpr char kEspeakLengthMark = ':';

// Module symbols that carry stød after a short vowel.
constexpr std::array<std::string_view, 9> kStodSonorants = {"m", "n", "N", "l", "r", "j", "v", "w", "D"};

struct Phone {
    std::string symbol;
    bool vowel = false;
    bool lengthened = false;
    int tone = 0;
    bool wants_stod = false;  // a stressed vowel espeak-ng gives stød
    bool stod = false;        // the phone written with "!" after it
};

bool IsStodSonorant(const Phone &phone) {
    return std::find(kStodSonorants.begin(), kStodSonorants.end(), phone.symbol) != kStodSonorants.end();
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    ForEachField(text, kSeparators, [&](std::string_view word) {
        words.push_back(word);
        return true;
    });
    return words;
}

// Reads the stress marks off the front of a mnemonic; returns the tone they
// ask for (0 for none or unstressed), or -1 when there was no mark.
int TakeStress(std::string_view *mnemonic) {
    int tone = -1;
    while (!mnemonic->empty()) {
        const char mark = mnemonic->front();
        if (mark == kPrimaryStress) {
            tone = kPrimaryTone;
        } else if (mark == kSecondaryStress) {
            if (tone != kPrimaryTone) tone = kSecondaryTone;
        } else if (mark == kUnstressed) {
            tone = 0;
        } else if (mark != kStressOnPrevious) {
            break;
        }
        mnemonic->remove_prefix(1);
    }
    return tone;
}

// Removes the length marks at the end of a mnemonic, never the whole of it
// (which may be the length phoneme itself); true when there were any.
bool TakeLength(std::string_view *mnemonic) {
    bool lengthened = false;
    while (mnemonic->size() > 1 && mnemonic->back() == kEspeakLengthMark) {
        mnemonic->remove_suffix(1);
        lengthened = true;
    }
    return lengthened;
}

Phone *LastVowel(std::vector<Phone> &phones) {
    for (auto it = phones.rbegin(); it != phones.rend(); ++it)
        if (it->vowel) return &*it;
    return nullptr;
}

class PhoneCollector {
  public:
    void Add(std::string_view mnemonic) {
        if (mnemonic.empty() || mnemonic.front() == kLanguageSwitchOpen) return;
        const int stress = TakeStress(&mnemonic);
        if (stress >= 0) pending_tone_ = stress;
        if (mnemonic.empty()) return;
        const bool lengthened = TakeLength(&mnemonic);
        const EspeakPhoneme *row = FindEspeakPhoneme(mnemonic);
        if (row == nullptr) return;
        switch (row->kind) {
            case Kind::kVowel: AddVowel(*row, lengthened); break;
            case Kind::kConsonant: AddSymbols(row->symbols); break;
            case Kind::kGlottal: MarkGlottal(); break;
            case Kind::kLength:
                if (Phone *vowel = LastVowel(phones_)) vowel->lengthened = true;
                break;
            case Kind::kSilent: break;
        }
    }

    std::vector<Phone> &phones() { return phones_; }

  private:
    void AddVowel(const EspeakPhoneme &row, bool lengthened) {
        const std::size_t first = phones_.size();
        AddSymbols(row.symbols);
        if (phones_.size() == first) return;
        Phone &vowel = phones_[first];
        vowel.vowel = true;
        vowel.lengthened = lengthened;
        vowel.tone = pending_tone_;
        vowel.wants_stod = vowel.tone != 0 && (row.stod || pending_glottal_);
        pending_tone_ = 0;
        pending_glottal_ = false;
    }

    void AddSymbols(std::string_view symbols) {
        for (std::string_view symbol : SplitWords(symbols)) phones_.push_back(Phone{std::string(symbol)});
    }

    // A glottal stop after a vowel gives that vowel's syllable stød; before
    // any vowel it goes to the next one.
    void MarkGlottal() {
        Phone *vowel = LastVowel(phones_);
        if (vowel == nullptr) {
            pending_glottal_ = true;
            return;
        }
        if (vowel->tone != 0) vowel->wants_stod = true;
    }

    std::vector<Phone> phones_;
    int pending_tone_ = 0;
    bool pending_glottal_ = false;
};

// Moves each vowel's stød to the phone that carries it: the sonorant after a
// short vowel when that sonorant closes the syllable (the module gives a lone
// consonant between two vowels to the second), else the vowel itself.
void PlaceStod(std::vector<Phone> &phones) {
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (!phones[i].wants_stod) continue;
        const bool long_vowel = phones[i].lengthened && !LongFormOf(phones[i].symbol).empty();
        const bool sonorant_closes = i + 1 < phones.size() && IsStodSonorant(phones[i + 1]) &&
                                     (i + 2 == phones.size() || !phones[i + 2].vowel);
        phones[long_vowel || !sonorant_closes ? i : i + 1].stod = true;
    }
}

// The phone's symbol, long when a lengthened vowel has a long form, and its tone.
std::string Field(const Phone &phone) {
    const std::string_view long_form = phone.vowel && phone.lengthened ? LongFormOf(phone.symbol) : std::string_view();
    std::string field(long_form.empty() ? std::string_view(phone.symbol) : long_form);
    if (phone.tone != 0) field += static_cast<char>('0' + phone.tone);
    return field;
}

}  // namespace

const EspeakPhoneme *FindEspeakPhoneme(std::string_view mnemonic) {
    const auto found = std::find_if(kEspeakDanishPhonemes.begin(), kEspeakDanishPhonemes.end(),
                                    [&](const EspeakPhoneme &row) { return row.mnemonic == mnemonic; });
    return found == kEspeakDanishPhonemes.end() ? nullptr : &*found;
}

std::optional<std::string> EspeakToPronunciation(std::string_view mnemonics) {
    PhoneCollector collector;
    for (std::string_view mnemonic : SplitWords(mnemonics)) collector.Add(mnemonic);
    std::vector<Phone> &phones = collector.phones();
    if (phones.empty()) return std::nullopt;
    PlaceStod(phones);
    std::string text;
    for (const Phone &phone : phones) {
        if (!text.empty()) text += ' ';
        text += Field(phone);
        if (phone.stod) {
            text += ' ';
            text += StodField();
        }
    }
    return text;
}

}  // namespace nlpda_tool
