// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng's phoneme mnemonics as its Danish voice writes them, each with
// the module's phone symbols nearest to it: the tables the mapping of
// espeak_phoneme_map.h reads. espeak-ng reads a mnemonic in the table of the
// language it stands in (Danish, or English between "(en)" and "(da)"), then
// in the base table both build on; so do we.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nlpda_tool {

enum class EspeakPhonemeKind : std::uint8_t {
    kVowel,      // a syllable nucleus; the first target symbol is the vowel
    kConsonant,  // one or more consonant symbols
    kGlottal,    // a glottal stop: stød on the syllable it stands in
    kLength,     // lengthens the vowel before it
    kSilent,     // pauses, boundaries and virtual phonemes: nothing
};

struct EspeakPhoneme {
    std::string_view mnemonic;
    // Space-separated module symbols; for a vowel the first is the nucleus.
    std::string_view symbols;
    EspeakPhonemeKind kind;
    bool stod;  // a Danish vowel phoneme with stød
};

// The rows by kind, as the tables write them.
namespace espeak_rows {

constexpr EspeakPhoneme Vowel(std::string_view mnemonic, std::string_view symbols, bool stod = false) {
    return {mnemonic, symbols, EspeakPhonemeKind::kVowel, stod};
}
constexpr EspeakPhoneme Consonant(std::string_view mnemonic, std::string_view symbols) {
    return {mnemonic, symbols, EspeakPhonemeKind::kConsonant, false};
}
constexpr EspeakPhoneme Silent(std::string_view mnemonic) { return {mnemonic, "", EspeakPhonemeKind::kSilent, false}; }

// espeak-ng's Danish table. The comment gives espeak-ng's IPA where the
// symbol differs.
inline constexpr std::array kEspeakDanishPhonemes = {
    // Vowels, plain and with stød.
    Vowel("i", "i"),
    Vowel("?i", "i", true),
    Vowel("I", "i"),  // ɪ
    Vowel("e", "e"),
    Vowel("?e", "e", true),
    Vowel("E", "E"),
    Vowel("?E", "E", true),  // ɛ
    Vowel("&", "a"),
    Vowel("?&", "a", true),  // a, æ
    Vowel("&#", "a"),
    Vowel("?&#", "a", true),  // a before ŋ
    Vowel("A", "A"),
    Vowel("?A", "A", true),  // ɑ
    Vowel("u", "u"),
    Vowel("?u", "u", true),
    Vowel("o", "o"),
    Vowel("?o", "o", true),
    Vowel("O", "O"),
    Vowel("?O", "O", true),  // ɒ
    Vowel("0", "c"),
    Vowel("?0", "c", true),  // ɔ
    Vowel("y", "y"),
    Vowel("?y", "y", true),
    Vowel("Y", "q"),  // ø
    Vowel("W", "Q"),
    Vowel("?W", "Q", true),  // œ
    Vowel("W#", "x"),
    Vowel("?W#", "x", true),  // ɶ
    Vowel("V", "C"),
    Vowel("?V", "C", true),  // ʌ, ɐ
    Vowel("3", "@"),         // ɐ
    Vowel("@", "@"),
    Vowel("@-", "@"),    // ə
    Vowel("aI", "A j"),  // aɪ
    // Consonants.
    Consonant("3-", "r"),  // ɐ̯, the vocalised r
    Consonant("r", "r"),
    Consonant("R", "r"),  // ʁ
    Consonant("t", "t"),
    Consonant("p", "p"),
    Consonant("l", "l"),
    Consonant("l/3", "l"),
    Consonant("j", "j"),
    Consonant("v", "v"),
    Consonant("s", "s"),
};

// espeak-ng's English table, for the words the Danish voice reads as English:
// each phoneme as the nearest phones of a Danish reading. Diphthongs end in
// j or w, as Danish ones do; r-coloured and reduced vowels are ə; nasal
// vowels are the vowel and ŋ, as Danish reads French loans.
inline constexpr std::array kEspeakEnglishPhonemes = {
    // Reduced vowels: ə, ɐ.
    Vowel("@", "@"), Vowel("@2", "@"), Vowel("@5", "@"), Vowel("@#", "@"), Vowel("3", "@"), Vowel("a#", "@"),
    Vowel("a#2", "@"), Vowel("@L", "@ l"),  // əl
    // Front vowels.
    Vowel("i", "i"), Vowel("i:", "i:"),                                      // i, iː
    Vowel("I", "i"), Vowel("I#", "i"), Vowel("I2", "i"), Vowel("I2#", "i"),  // ɪ
    Vowel("e:", "e:"),                                                       // eː
    Vowel("E", "E"), Vowel("E#", "E"), Vowel("E2", "E"), Vowel("e#", "E"),   // ɛ
    Vowel("e@", "E:"),                                                       // eə, ɛː
    Vowel("a", "a"), Vowel("aa", "a"), Vowel("a2", "a"),                     // a, æ
    Vowel("3:", "Q:"),                                                       // ɜː
    // Back vowels.
    Vowel("A:", "A:"), Vowel("A@", "A:"), Vowel("A#", "A:"),                // ɑː
    Vowel("A~", "A N"),                                                     // ɑ̃
    Vowel("0", "O"), Vowel("0#", "O"), Vowel("02", "O"), Vowel("O2", "O"),  // ɒ
    Vowel("O", "c"),                                                        // ɔ
    Vowel("O:", "c:"), Vowel("O@", "c:"), Vowel("o@", "c:"),                // ɔː
    Vowel("O~", "c N"),                                                     // ɔ̃
    Vowel("o:", "o:"),                                                      // oː
    Vowel("U", "u"), Vowel("u:", "u:"),                                     // ʊ, uː
    Vowel("V", "C"),                                                        // ʌ
    // Diphthongs and vowels before r.
    Vowel("aI", "A j"), Vowel("aI@", "A j @"), Vowel("aI3", "A j @"),  // aɪ, aɪə
    Vowel("aU", "A w"), Vowel("aU@", "A w @"),                         // aʊ, aʊə
    Vowel("eI", "E j"),                                                // eɪ
    Vowel("OI", "c j"),                                                // ɔɪ
    Vowel("oU", "o w"), Vowel("oU#", "o w"),                           // əʊ
    Vowel("i@", "i @"), Vowel("i@3", "i @"),                           // ɪə
    Vowel("U@", "u @"),                                                // ʊə
    Vowel("IR", "i r"), Vowel("VR", "C r"),                            // ɪɹ, ʌɹ
    // Consonants of the English table.
    Consonant("t#", "t"), Consonant("t2", "t"), Consonant("d#", "d"),  // t, ɾ, d
    Consonant("n", "n"), Consonant("l", "l"), Consonant("r-", "r"),    // ɹ
    Consonant("z#", "s"), Consonant("z/2", "s"),                       // z
    Consonant("w#", "w"),                                              // ʍ
};

// espeak-ng's base table, on which the Danish and the English tables build.
inline constexpr std::array kEspeakBasePhonemes = {
    // Vowels and syllabic consonants.
    Vowel("a", "a"),
    Vowel("e", "e"),
    Vowel("i", "i"),
    Vowel("o", "o"),
    Vowel("u", "u"),
    Vowel("@", "@"),
    Vowel("@-", "@"),
    Consonant("m-", "m"),
    Consonant("n-", "n"),
    Consonant("N-", "N"),
    Consonant("r-", "r"),
    Consonant("l-", "l"),
    // Consonants.
    Consonant("R", "r"),
    Consonant("R2", "r"),
    Consonant("R3", "r"),  // ʁ
    Consonant("r", "r"),
    Consonant("r/", "r"),
    Consonant("r.", "r"),
    Consonant("r\"", "r"),
    Consonant("*", "r"),
    Consonant("**", "r"),  // ɾ, r
    Consonant("p", "p"),
    Consonant("t", "t"),
    Consonant("k", "k"),
    Consonant("t[", "t"),
    Consonant("b", "b"),
    Consonant("d", "d"),
    Consonant("d[", "d"),
    Consonant("g", "g"),
    Consonant("c", "k"),
    Consonant("q", "k"),  // c, q
    Consonant("J", "g"),  // ɟ
    Consonant("tS", "t S"),
    Consonant("tS;", "t S"),  // tʃ
    Consonant("dZ", "d S"),
    Consonant("dZ;", "d S"),  // dʒ
    Consonant("f", "f"),
    Consonant("v", "v"),
    Consonant("v#", "v"),  // ʋ
    Consonant("B", "v"),   // β
    Consonant("D", "D"),
    Consonant("T", "D"),  // ð, θ
    Consonant("s", "s"),
    Consonant("z", "s"),
    Consonant("s.", "s"),
    Consonant("z.", "s"),
    Consonant("S", "S"),
    Consonant("Z", "S"),
    Consonant("s;", "S"),
    Consonant("z;", "S"),  // ʃ ʒ ɕ ʑ
    Consonant("S;", "S"),
    Consonant("Z;", "S"),
    Consonant("C", "S"),  // ç
    Consonant("x", "h"),
    Consonant("X", "h"),    // x, χ
    Consonant("Q", "g"),    // ɣ
    Consonant("Q\"", "r"),  // ʁ
    Consonant("J^", "j"),
    Consonant("Q^", "j"),  // ʝ
    Consonant("h", "h"),
    Consonant("m", "m"),
    Consonant("n", "n"),
    Consonant("n.", "n"),
    Consonant("n^", "n"),  // ɳ ɲ
    Consonant("N", "N"),   // ŋ
    Consonant("l", "l"),
    Consonant("l/", "l"),
    Consonant("l/2", "l"),
    Consonant("l/3", "l"),
    Consonant("l^", "l"),
    Consonant("l.", "l"),
    Consonant("L", "l"),
    Consonant("L/", "l"),
    Consonant("l#", "l"),  // ɬ
    Consonant("j", "j"),
    Consonant("w", "w"),
    // Stød as a phoneme of its own, and length.
    EspeakPhoneme{"?", "", EspeakPhonemeKind::kGlottal, false},
    EspeakPhoneme{":", "", EspeakPhonemeKind::kLength, false},
    // Pauses, boundaries and virtual phonemes.
    Silent("_"),
    Silent("_:"),
    Silent("_::"),
    Silent("_:::"),
    Silent("_!"),
    Silent("_|"),
    Silent("_^_"),
    Silent("_;_"),
    Silent("_X1"),
    Silent("||"),
    Silent("-"),
    Silent(";"),
    Silent("1"),
    Silent("#X1"),
    Silent("#@"),
    Silent("#a"),
    Silent("#e"),
    Silent("#i"),
    Silent("#o"),
    Silent("#u"),
};

}  // namespace espeak_rows

using espeak_rows::kEspeakBasePhonemes;
using espeak_rows::kEspeakDanishPhonemes;
using espeak_rows::kEspeakEnglishPhonemes;

}  // namespace nlpda_tool
