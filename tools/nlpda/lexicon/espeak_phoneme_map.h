// From espeak-ng's Danish phoneme mnemonics to the module's phone alphabet.
//
// espeak-ng writes one mnemonic per phoneme, each optionally prefixed by a
// stress mark (' primary, , secondary, % unstressed), a ":" suffix for length,
// and Danish vowels with stød as their own phonemes with a leading "?"
// ("?u" is u with stød). The mapping gives every phoneme of espeak-ng's Danish
// table (and the shared tables it builds on) the nearest symbol of the module's
// alphabet, then writes:
//   - tone "1" on the vowel of a primary-stressed syllable, "2" on a
//     secondary-stressed one, no digit elsewhere;
//   - stød as a "!" field after the phone that carries it. Danish stød sits
//     on a long vowel or on the sonorant after a short one: a stressed vowel
//     espeak-ng marks with stød passes it to the sonorant (m n N l r j v w D)
//     right after it when the vowel is short and that sonorant closes the
//     syllable (no vowel follows it); otherwise the vowel keeps it. Stød that
//     espeak-ng marks on an unstressed vowel is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lexicon/espeak_phonemes.h"

namespace nlpda_tool {

// The row for a mnemonic without stress marks or length, or null.
const EspeakPhoneme *FindEspeakPhoneme(std::string_view mnemonic);

// The separator the host asks espeak-ng to put between phonemes.
inline constexpr char kEspeakPhonemeSeparator = '~';

// Converts espeak-ng's mnemonics for one word (phonemes separated by
// kEspeakPhonemeSeparator or white space) into a pronunciation text of the
// module's alphabet, fields separated by single blanks. Mnemonics the table
// lacks are passed over. Nullopt when no phone results.
std::optional<std::string> EspeakToPronunciation(std::string_view mnemonics);

}  // namespace nlpda_tool
