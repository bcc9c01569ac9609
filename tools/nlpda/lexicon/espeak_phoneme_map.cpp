#include "lexicon/espeak_phoneme_map.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lexicon/phone_alphabet.h"

namespace nlpda_tool {
namespace {

using Kind = EspeakPhonemeKind;

constexpr EspeakPhoneme Vowel(std::string_view mnemonic, std::string_view symbols, bool stod = false) {
    return {mnemonic, symbols, Kind::kVowel, stod};
}
constexpr EspeakPhoneme Consonant(std::string_view mnemonic, std::string_view symbols) {
    return {mnemonic, symbols, Kind::kConsonant, false};
}
constexpr EspeakPhoneme Silent(std::string_view mnemonic) { return {mnemonic, "", Kind::kSilent, false}; }

// espeak-ng's Danish table. The comment gives espeak-ng's IPA where the
// symbol differs.
constexpr std::array kDanishPhonemes = {
    // Vowels, plain and with stød.
    Vowel("i", "i"), Vowel("?i", "i", true), Vowel("I", "i"),  // ɪ
    Vowel("e", "e"), Vowel("?e", "e", true),
    Vowel("E", "E"), Vowel("?E", "E", true),                      // ɛ
    Vowel("&", "a"), Vowel("?&", "a", true),                      // a, æ
    Vowel("&#", "a"), Vowel("?&#", "a", true),                    // a before ŋ
    Vowel("A", "A"), Vowel("?A", "A", true),                      // ɑ
    Vowel("u", "u"), Vowel("?u", "u", true),
    Vowel("o", "o"), Vowel("?o", "o", true),
    Vowel("O", "O"), Vowel("?O", "O", true),                      // ɒ
    Vowel("0", "c"), Vowel("?0", "c", true),                      // ɔ
    Vowel("y", "y"), Vowel("?y", "y", true),
    Vowel("Y", "q"),                                              // ø
    Vowel("W", "Q"), Vowel("?W", "Q", true),                      // œ
    Vowel("W#", "x"), Vowel("?W#", "x", true),                    // ɶ
    Vowel("V", "C"), Vowel("?V", "C", true),                      // ʌ, ɐ
    Vowel("3", "@"),                                              // ɐ
    Vowel("@", "@"), Vowel("@-", "@"),                            // ə
    Vowel("aI", "A j"),                                           // aɪ
    // Consonants.
    Consonant("3-", "r"),                                         // ɐ̯, the vocalised r
    Consonant("r", "r"), Consonant("R", "r"),                     // ʁ
    Consonant("t", "t"), Consonant("p", "p"), Consonant("l", "l"), Consonant("l/3", "l"),
    Consonant("j", "j"), Consonant("v", "v"), Consonant("s", "s"),
};

// espeak-ng's English table, for the words the Danish voice reads as English:
// each phoneme as the nearest phones of a Danish reading. Diphthongs end in
// j or w, as Danish ones do; r-coloured and reduced vowels are ə; nasal
// vowels are the vowel and ŋ, as Danish reads French loans.
constexpr std::array kEnglishPhonemes = {
    // Reduced vowels: ə, ɐ.
    Vowel("@", "@"), Vowel("@2", "@"), Vowel("@5", "@"), Vowel("@#", "@"), Vowel("3", "@"),
    Vowel("a#", "@"), Vowel("a#2", "@"),
    Vowel("@L", "@ l"),                                           // əl
    // Front vowels.
    Vowel("i", "i"), Vowel("i:", "i:"),                           // i, iː
    Vowel("I", "i"), Vowel("I#", "i"), Vowel("I2", "i"), Vowel("I2#", "i"),  // ɪ
    Vowel("e:", "e:"),                                            // eː
    Vowel("E", "E"), Vowel("E#", "E"), Vowel("E2", "E"), Vowel("e#", "E"),  // ɛ
    Vowel("e@", "E:"),                                            // eə, ɛː
    Vowel("a", "a"), Vowel("aa", "a"), Vowel("a2", "a"),          // a, æ
    Vowel("3:", "Q:"),                                            // ɜː
    // Back vowels.
    Vowel("A:", "A:"), Vowel("A@", "A:"), Vowel("A#", "A:"),      // ɑː
    Vowel("A~", "A N"),                                           // ɑ̃
    Vowel("0", "O"), Vowel("0#", "O"), Vowel("02", "O"), Vowel("O2", "O"),  // ɒ
    Vowel("O", "c"),                                              // ɔ
    Vowel("O:", "c:"), Vowel("O@", "c:"), Vowel("o@", "c:"),      // ɔː
    Vowel("O~", "c N"),                                           // ɔ̃
    Vowel("o:", "o:"),                                            // oː
    Vowel("U", "u"), Vowel("u:", "u:"),                           // ʊ, uː
    Vowel("V", "C"),                                              // ʌ
    // Diphthongs and vowels before r.
    Vowel("aI", "A j"), Vowel("aI@", "A j @"), Vowel("aI3", "A j @"),  // aɪ, aɪə
    Vowel("aU", "A w"), Vowel("aU@", "A w @"),                    // aʊ, aʊə
    Vowel("eI", "E j"),                                           // eɪ
    Vowel("OI", "c j"),                                           // ɔɪ
    Vowel("oU", "o w"), Vowel("oU#", "o w"),                      // əʊ
    Vowel("i@", "i @"), Vowel("i@3", "i @"),                      // ɪə
    Vowel("U@", "u @"),                                           // ʊə
    Vowel("IR", "i r"), Vowel("VR", "C r"),                       // ɪɹ, ʌɹ
    // Consonants of the English table.
    Consonant("t#", "t"), Consonant("t2", "t"), Consonant("d#", "d"),  // t, ɾ, d
    Consonant("n", "n"), Consonant("l", "l"), Consonant("r-", "r"),    // ɹ
    Consonant("z#", "s"), Consonant("z/2", "s"),                  // z
    Consonant("w#", "w"),                                         // ʍ
};

// espeak-ng's base table, on which the Danish and the English tables build.
constexpr std::array kBasePhonemes = {
    // Vowels and syllabic consonants.
    Vowel("a", "a"), Vowel("e", "e"), Vowel("i", "i"), Vowel("o", "o"), Vowel("u", "u"),
    Vowel("@", "@"), Vowel("@-", "@"),
    Consonant("m-", "m"), Consonant("n-", "n"), Consonant("N-", "N"), Consonant("r-", "r"),
    Consonant("l-", "l"),
    // Consonants.
    Consonant("R", "r"), Consonant("R2", "r"), Consonant("R3", "r"),  // ʁ
    Consonant("r", "r"), Consonant("r/", "r"), Consonant("r.", "r"), Consonant("r\"", "r"),
    Consonant("*", "r"), Consonant("**", "r"),                    // ɾ, r
    Consonant("p", "p"), Consonant("t", "t"), Consonant("k", "k"),
    Consonant("t[", "t"),
    Consonant("b", "b"), Consonant("d", "d"), Consonant("d[", "d"), Consonant("g", "g"),
    Consonant("c", "k"), Consonant("q", "k"),                     // c, q
    Consonant("J", "g"),                                          // ɟ
    Consonant("tS", "t S"), Consonant("tS;", "t S"),              // tʃ
    Consonant("dZ", "d S"), Consonant("dZ;", "d S"),              // dʒ
    Consonant("f", "f"), Consonant("v", "v"), Consonant("v#", "v"),  // ʋ
    Consonant("B", "v"),                                          // β
    Consonant("D", "D"), Consonant("T", "D"),                     // ð, θ
    Consonant("s", "s"), Consonant("z", "s"), Consonant("s.", "s"), Consonant("z.", "s"),
    Consonant("S", "S"), Consonant("Z", "S"), Consonant("s;", "S"), Consonant("z;", "S"),  // ʃ ʒ ɕ ʑ
    Consonant("S;", "S"), Consonant("Z;", "S"),
    Consonant("C", "S"),                                          // ç
    Consonant("x", "h"), Consonant("X", "h"),                     // x, χ
    Consonant("Q", "g"),                                          // ɣ
    Consonant("Q\"", "r"),                                        // ʁ
    Consonant("J^", "j"), Consonant("Q^", "j"),                   // ʝ
    Consonant("h", "h"),
    Consonant("m", "m"), Consonant("n", "n"), Consonant("n.", "n"), Consonant("n^", "n"),  // ɳ ɲ
    Consonant("N", "N"),                                          // ŋ
    Consonant("l", "l"), Consonant("l/", "l"), Consonant("l/2", "l"), Consonant("l/3", "l"),
    Consonant("l^", "l"), Consonant("l.", "l"), Consonant("L", "l"), Consonant("L/", "l"),
    Consonant("l#", "l"),                                         // ɬ
    Consonant("j", "j"), Consonant("w", "w"),
    // Stød as a phoneme of its own, and length.
    EspeakPhoneme{"?", "", Kind::kGlottal, false},
    EspeakPhoneme{":", "", Kind::kLength, false},
    // Pauses, boundaries and virtual phonemes.
    Silent("_"), Silent("_:"), Silent("_::"), Silent("_:::"), Silent("_!"), Silent("_|"), Silent("_^_"),
    Silent("_;_"), Silent("_X1"), Silent("||"), Silent("-"), Silent(";"), Silent("1"),
    Silent("#X1"), Silent("#@"), Silent("#a"), Silent("#e"), Silent("#i"), Silent("#o"),
    Silent("#u"),
};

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

// A vowel written long: a long symbol of its own row, or a short one espeak-ng lengthened.
bool IsLong(const Phone &phone) {
    return phone.symbol.back() == kLengthMark || (phone.lengthened && HasLongForm(phone.symbol));
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(kSeparators, at);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(kSeparators, begin);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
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
    while (mnemonic->size() > 1 && mnemonic->back() == kLengthMark) {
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
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const EspeakPhoneme &row) { return row.mnemonic == mnemonic; });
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
            case Kind::kVowel: AddVowel(*row, lengthened); break;
            case Kind::kConsonant: AddSymbols(row->symbols); break;
            case Kind::kGlottal: MarkGlottal(); break;
            case Kind::kLength:
                if (Phone *vowel = LastVowel(phones_)) vowel->lengthened = true;
                break;
            case Kind::kSilent: break;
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

// The symbol as the pronunciation spells it, long form included.
std::string Spelled(const Phone &phone) {
    std::string spelled = phone.symbol;
    if (phone.vowel && phone.lengthened && HasLongForm(phone.symbol)) spelled += kLengthMark;
    return spelled;
}

// Danish has no doubled phones, but espeak-ng's answer has them where it
// reads a compound as two words («ElementTree»: "... n t t R ..."): a phone
// the same as the one before it is merged into that one, which keeps the
// stress and stød either had.
void MergeDoubledPhones(std::vector<Phone> &phones) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (kept > 0 && Spelled(phones[i]) == Spelled(phones[kept - 1])) {
            Phone &merged = phones[kept - 1];
            if (merged.tone == 0) merged.tone = phones[i].tone;
            merged.wants_stod = merged.wants_stod || phones[i].wants_stod;
            continue;
        }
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
        const bool sonorant_closes = i + 1 < phones.size() && IsStodSonorant(phones[i + 1]) &&
                                     (i + 2 == phones.size() || !phones[i + 2].vowel);
        phones[IsLong(phones[i]) || !sonorant_closes ? i : i + 1].stod = true;
    }
}

std::string Field(const Phone &phone) {
    std::string field = Spelled(phone);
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
        case EspeakLanguage::kDanish: return kDanishPhonemes;
        case EspeakLanguage::kEnglish: return kEnglishPhonemes;
        case EspeakLanguage::kOther: break;
    }
    return {};
}

std::span<const EspeakPhoneme> EspeakBasePhonemes() { return kBasePhonemes; }

const EspeakPhoneme *FindEspeakPhoneme(EspeakLanguage language, std::string_view mnemonic) {
    if (const EspeakPhoneme *own = FindIn(EspeakOwnPhonemes(language), mnemonic)) return own;
    return FindIn(kBasePhonemes, mnemonic);
}

EspeakConversion ConvertEspeakMnemonics(std::string_view mnemonics) {
    PhoneCollector collector;
    for (std::string_view token : SplitWords(mnemonics)) collector.AddToken(token);
    EspeakConversion conversion;
    conversion.losses = std::move(collector.losses());
    std::vector<Phone> &phones = collector.phones();
    if (phones.empty()) return conversion;
    MergeDoubledPhones(phones);
    PlaceStod(phones);
    std::string text;
    for (const Phone &phone : phones) {
        if (!text.empty()) text += ' ';
        text += Field(phone);
        if (phone.stod) {
            text += ' ';
            text += kStodField;
        }
    }
    conversion.pronunciation = std::move(text);
    return conversion;
}

}  // namespace nlpda_tool
