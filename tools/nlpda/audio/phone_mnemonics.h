// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from the module's phones to espeak-ng: every phone of the
// module's alphabet, by its IPA name, to the one espeak-ng Danish phoneme
// mnemonic that speaks it. The fallback's table (lexicon/espeak_phoneme_map.h)
// maps many mnemonics onto one phone; this one chooses one mnemonic per phone,
// always one that the fallback maps back onto the same phone.
//
// espeak-ng's Danish voice gives stød to a vowel, as a phoneme of its own
// ("?u" is u with stød); where the Danish table has no stød form of a vowel
// (ø, ə) the glottal stop "?" after the vowel stands for it.
#pragma once

#include <span>
#include <string_view>

namespace nlpda_tool {

struct PhoneMnemonic {
    std::string_view symbol;    // the module's phone symbol ("u:")
    std::string_view ipa;       // its IPA name in the tree, UTF-8 ("uː")
    std::string_view mnemonic;  // espeak-ng's ("u:")
    // espeak-ng's vowel with stød ("?u:"); empty for a consonant, and for a
    // vowel whose stød is the glottal stop after it.
    std::string_view stod_mnemonic;
    bool vowel;
};

// Every phone, in the order of the module's phone table.
std::span<const PhoneMnemonic> PhoneMnemonics();

// The row of an IPA name without stød or coda mark, or null.
const PhoneMnemonic *FindPhoneMnemonic(std::string_view ipa);

// espeak-ng's glottal stop, the stød of a vowel without a stød form.
inline constexpr std::string_view kGlottalMnemonic = "?";

}  // namespace nlpda_tool
