// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/phone_mnemonics.h"

#include <algorithm>
#include <array>

namespace nlpda_tool {
namespace {

constexpr PhoneMnemonic Vowel(std::string_view symbol, std::string_view ipa, std::string_view mnemonic,
                              std::string_view stod_mnemonic) {
    return {symbol, ipa, mnemonic, stod_mnemonic, true};
}
constexpr PhoneMnemonic Consonant(std::string_view symbol, std::string_view ipa, std::string_view mnemonic) {
    return {symbol, ipa, mnemonic, "", false};
}

// Where the fallback maps several mnemonics onto one phone, the one chosen is
// the one espeak-ng writes most for it: "@-" for ə (its "@" and "3" are
// shorter), "&" for æ, "S" for ɕ; and "r" for ʁ in every place, which
// espeak-ng's Danish voice speaks as ʁ before a vowel and as the vocalised ɐ̯
// after one, as Danish does.
constexpr std::array kMnemonics = {
    Consonant("SIL", "#", "_"),     Vowel("i", "i", "i", "?i"),       Vowel("e", "e", "e", "?e"),
    Vowel("E", "ɛ", "E", "?E"),     Vowel("a", "æ", "&", "?&"),       Vowel("A", "ɑ", "A", "?A"),
    Vowel("y", "y", "y", "?y"),     Vowel("q", "ø", "Y", ""),         Vowel("Q", "œ", "W", "?W"),
    Vowel("x", "ɶ", "W#", "?W#"),   Vowel("u", "u", "u", "?u"),       Vowel("o", "o", "o", "?o"),
    Vowel("c", "ɔ", "0", "?0"),     Vowel("O", "ɒ", "O", "?O"),       Vowel("C", "ʌ", "V", "?V"),
    Vowel("@", "ə", "@-", ""),      Consonant("b", "b̥", "b"),         Consonant("d", "d̥", "d"),
    Consonant("g", "g̊", "g"),       Consonant("v", "ʋ", "v"),         Consonant("f", "f", "f"),
    Consonant("s", "s", "s"),       Consonant("S", "ɕ", "S"),         Consonant("m", "m", "m"),
    Consonant("n", "n", "n"),       Consonant("l", "l", "l"),         Consonant("j", "j", "j"),
    Consonant("r", "ʁ", "r"),       Consonant("h", "h", "h"),         Consonant("p", "pʰ", "p"),
    Consonant("t", "ʦ", "t"),       Consonant("k", "kʰ", "k"),        Consonant("w", "w", "w"),
    Consonant("D", "ð", "D"),       Consonant("N", "ŋ", "N"),         Vowel("i:", "iː", "i:", "?i:"),
    Vowel("e:", "eː", "e:", "?e:"), Vowel("E:", "ɛː", "E:", "?E:"),   Vowel("a:", "æː", "&:", "?&:"),
    Vowel("A:", "ɑː", "A:", "?A:"), Vowel("y:", "yː", "y:", "?y:"),   Vowel("q:", "øː", "Y:", ""),
    Vowel("Q:", "œː", "W:", "?W:"), Vowel("x:", "ɶː", "W#:", "?W#:"), Vowel("u:", "uː", "u:", "?u:"),
    Vowel("o:", "oː", "o:", "?o:"), Vowel("c:", "ɔː", "0:", "?0:"),   Vowel("O:", "ɒː", "O:", "?O:"),
};

}  // namespace

std::span<const PhoneMnemonic> PhoneMnemonics() { return kMnemonics; }

const PhoneMnemonic *FindPhoneMnemonic(std::string_view ipa) {
    const auto found =
        std::find_if(kMnemonics.begin(), kMnemonics.end(), [&](const PhoneMnemonic &row) { return row.ipa == ipa; });
    return found == kMnemonics.end() ? nullptr : &*found;
}

}  // namespace nlpda_tool
