// SPDX-License-Identifier: GPL-3.0-or-later
// From espeak-ng's phoneme mnemonics, as its Danish voice writes them, to the
// module's phone alphabet.
//
// espeak-ng writes one mnemonic per phoneme, each optionally prefixed by a
// stress mark (' primary, , secondary, % unstressed), a ":" suffix for length
// or a "-" for a consonant that makes a syllable, and Danish vowels with stød as their own phonemes with a leading "?"
// ("?u" is u with stød). Words it takes for English it writes in English
// mnemonics between language marks, "(en) ... (da)"; a mnemonic is read in
// the table of the language it stands in, then in the base table espeak-ng's
// Danish and English tables build on. The mapping gives every phoneme of the
// three tables the nearest symbol of the module's alphabet, then writes:
//   - tone "1" on the vowel of a primary-stressed syllable, "2" on a
//     secondary-stressed one, no digit elsewhere;
//   - stød as a "!" field after the phone that carries it. Danish stød sits
//     on a long vowel or on the sonorant after a short one: a stressed vowel
//     espeak-ng marks with stød passes it to the sonorant (m n N l r j v w D)
//     right after it when the vowel is short and that sonorant closes the
//     syllable (no vowel follows it); otherwise the vowel keeps it. Stød that
//     espeak-ng marks on an unstressed vowel is dropped;
//   - a consonant the same as the one before it once, as Danish has no
//     doubled consonants (espeak-ng doubles one where it reads a compound
//     as two words); two like vowels stay two syllables.
// A mnemonic no table holds writes nothing and is named in the result's
// losses.
//
// Everything here is constant or local to a call: any thread may call it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/espeak_phonemes.h"

namespace nlpda_tool {

// The languages whose phoneme tables are mapped; any other language that
// espeak-ng switches to is read in the base table alone.
enum class EspeakLanguage : std::uint8_t { kDanish, kEnglish, kOther };

// The language a switch mark names: "da" (espeak-ng's Danish voice), "en",
// "en-us", ...; IETF-like names compared by their primary subtag.
EspeakLanguage EspeakLanguageNamed(std::string_view name);

// The rows of the language's own table (none for kOther), in table order.
std::span<const EspeakPhoneme> EspeakOwnPhonemes(EspeakLanguage language);

// The row for a mnemonic without stress marks, in the language's own table
// and then in the base table; null when neither holds it.
const EspeakPhoneme *FindEspeakPhoneme(EspeakLanguage language, std::string_view mnemonic);

// The separator the host asks espeak-ng to put between phonemes: a tab, as
// no mnemonic holds white space ("~" ends the English "A~" and "O~").
inline constexpr char kEspeakPhonemeSeparator = '\t';

struct EspeakConversion {
    // Fields separated by single blanks; none when no phone results.
    std::optional<std::string> pronunciation;
    // What of espeak-ng's answer found no phone, one line each for --verbose
    // ("no phone for espeak-ng's (en) \"Q\"").
    std::vector<std::string> losses;
};

// Converts espeak-ng's mnemonics for one word (phonemes separated by
// kEspeakPhonemeSeparator or white space, language marks "(en)" among them)
// into a pronunciation text of the module's alphabet.
EspeakConversion ConvertEspeakMnemonics(std::string_view mnemonics);

}  // namespace nlpda_tool
