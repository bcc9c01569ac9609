// SPDX-License-Identifier: GPL-3.0-or-later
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
constexpr char kSyllabicMark = '-';
constexpr int kPrimaryTone = 1;
constexpr int kSecondaryTone = 2;
// A language switch: "(en)" before the phonemes of that language.
constexpr char kLanguageOpen = '(';
constexpr char kLanguageClose = ')';
constexpr std::string_view kDanishName = "da";
constexpr std::string_view kEnglishName = "en";
constexpr std::string_view kSeparators = "\t \r\n";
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

// Whether the symbol is the long form of a short vowel ("o:" of "o"), which
// it spells with one more byte.
bool IsLongSymbol(std::string_view symbol) {
    return symbol.size() > 1 && LongFormOf(symbol.substr(0, symbol.size() - 1)) == symbol;
}

// A vowel written long: a long symbol of its own row, or a short one espeak-ng lengthened.
bool IsLong(const Phone &phone) {
    return IsLongSymbol(phone.symbol) || (phone.lengthened && !LongFormOf(phone.symbol).empty());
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

// Removes the syllabic mark espeak-ng writes right after a consonant that
// forms a syllable of its own ("j-" in «dagen»), never the whole mnemonic;
// true when there was one.
bool TakeSyllabicMark(std::string_view *mnemonic) {
    if (mnemonic->size() < 2 || mnemonic->back() != kSyllabicMark) return false;
    mnemonic->remove_suffix(1);
    return true;
}

Phone *LastVowel(std::vector<Phone> &phones) {
    for (auto it = phones.rbegin(); it != phones.rend(); ++it)
        if (it->vowel) return &*it;
    return nullptr;
}

const EspeakPhoneme *FindIn(std::span<const EspeakPhoneme> table, std::string_view mnemonic) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const EspeakPhoneme &row) { return row.mnemonic == mnemonic; });
    return found == table.end() ? nullptr : &*found;
}

class PhoneCollector {
  public:
    // One token of espeak-ng's answer: a mnemonic, a language mark, or
    // mnemonics with marks glued to them ("z(da)").
    void AddToken(std::string_view token) {
        while (!token.empty()) {
            const std::size_t open = token.find(kLanguageOpen);
            if (open != 0) {
                Add(token.substr(0, open));
                if (open == std::string_view::npos) return;
                token.remove_prefix(open);
            }
            const std::size_t close = token.find(kLanguageClose);
            if (close == std::string_view::npos) {  // an unclosed mark: no language of its own
                Lose(token);
                return;
            }
            SwitchTo(token.substr(1, close - 1));
            token.remove_prefix(close + 1);
        }
    }

    std::vector<Phone> &phones() { return phones_; }
    std::vector<std::string> &losses() { return losses_; }

  private:
    void Add(std::string_view written) {
        std::string_view mnemonic = written;
        const int stress = TakeStress(&mnemonic);
        if (stress >= 0) pending_tone_ = stress;
        if (mnemonic.empty()) return;
        // A mnemonic of its own ("i:" in English, "@-" in Danish) before a
        // short one lengthened, or a consonant marked syllabic.
        bool lengthened = false;
        const EspeakPhoneme *row = FindEspeakPhoneme(language_, mnemonic);
        if (row == nullptr) {
            lengthened = TakeLength(&mnemonic);
            if (lengthened) row = FindEspeakPhoneme(language_, mnemonic);
        }
        if (row == nullptr && TakeSyllabicMark(&mnemonic)) row = FindEspeakPhoneme(language_, mnemonic);
        if (row == nullptr) {
            Lose(written);
            return;
        }
        switch (row->kind) {
            case Kind::kVowel:
                AddVowel(*row, lengthened);
                break;
            case Kind::kConsonant:
                AddSymbols(row->symbols);
                break;
            case Kind::kGlottal:
                MarkGlottal();
                break;
            case Kind::kLength:
                if (Phone *vowel = LastVowel(phones_)) vowel->lengthened = true;
                break;
            case Kind::kSilent:
                break;
        }
    }

    void SwitchTo(std::string_view name) {
        language_ = EspeakLanguageNamed(name);
        language_name_ = name;
    }

    void Lose(std::string_view written) {
        std::string loss = "no phone for espeak-ng's ";
        if (language_ != EspeakLanguage::kDanish) loss += "(" + language_name_ + ") ";
        loss += "\"" + std::string(written) + "\"";
        losses_.push_back(std::move(loss));
    }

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
    std::vector<std::string> losses_;
    EspeakLanguage language_ = EspeakLanguage::kDanish;
    std::string language_name_{kDanishName};
    int pending_tone_ = 0;
    bool pending_glottal_ = false;
};

// Danish has no doubled consonants, but espeak-ng's answer has them where it
// reads a compound as two words («ElementTree»: "... n t t R ..."): a
// consonant the same as the one before it is merged into that one. Two
// like vowels stay two syllables («https», spelled: "... p ,e 'e s").
void MergeDoubledConsonants(std::vector<Phone> &phones) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (kept > 0 && !phones[i].vowel && !phones[kept - 1].vowel && phones[i].symbol == phones[kept - 1].symbol)
            continue;
        if (kept != i) phones[kept] = std::move(phones[i]);
        ++kept;
    }
    phones.resize(kept);
}

// Moves each vowel's stød to the phone that carries it: the sonorant after a
// short vowel when that sonorant closes the syllable (the module gives a lone
// consonant between two vowels to the second), else the vowel itself.
void PlaceStod(std::vector<Phone> &phones) {
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (!phones[i].wants_stod) continue;
        const bool sonorant_closes =
            i + 1 < phones.size() && IsStodSonorant(phones[i + 1]) && (i + 2 == phones.size() || !phones[i + 2].vowel);
        phones[IsLong(phones[i]) || !sonorant_closes ? i : i + 1].stod = true;
    }
}

// The phone's symbol, long when a lengthened vowel has a long form, and its tone.
std::string Field(const Phone &phone) {
    const std::string_view long_form = phone.vowel && phone.lengthened ? LongFormOf(phone.symbol) : std::string_view();
    std::string field(long_form.empty() ? std::string_view(phone.symbol) : long_form);
    if (phone.tone != 0) field += static_cast<char>('0' + phone.tone);
    return field;
}

// The primary subtag of a language name: "en" of "en-us".
std::string_view PrimarySubtag(std::string_view name) { return name.substr(0, name.find('-')); }

}  // namespace

EspeakLanguage EspeakLanguageNamed(std::string_view name) {
    const std::string_view primary = PrimarySubtag(name);
    if (primary == kDanishName) return EspeakLanguage::kDanish;
    if (primary == kEnglishName) return EspeakLanguage::kEnglish;
    return EspeakLanguage::kOther;
}

std::span<const EspeakPhoneme> EspeakOwnPhonemes(EspeakLanguage language) {
    switch (language) {
        case EspeakLanguage::kDanish:
            return kEspeakDanishPhonemes;
        case EspeakLanguage::kEnglish:
            return kEspeakEnglishPhonemes;
        case EspeakLanguage::kOther:
            break;
    }
    return {};
}

const EspeakPhoneme *FindEspeakPhoneme(EspeakLanguage language, std::string_view mnemonic) {
    if (const EspeakPhoneme *own = FindIn(EspeakOwnPhonemes(language), mnemonic)) return own;
    return FindIn(kEspeakBasePhonemes, mnemonic);
}

EspeakConversion ConvertEspeakMnemonics(std::string_view mnemonics) {
    PhoneCollector collector;
    for (std::string_view token : SplitWords(mnemonics)) collector.AddToken(token);
    EspeakConversion conversion;
    conversion.losses = std::move(collector.losses());
    std::vector<Phone> &phones = collector.phones();
    if (phones.empty()) return conversion;
    MergeDoubledConsonants(phones);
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
    conversion.pronunciation = std::move(text);
    return conversion;
}

}  // namespace nlpda_tool
