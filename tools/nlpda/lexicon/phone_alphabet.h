// The module's phone alphabet as the host writes it: the ASCII symbols a
// pronunciation text may use, the stød mark and the tone digits. Lexicon
// files are checked against it, and the espeak-ng mapping writes only these.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_tool {

// Every phone symbol, short vowels, consonants, long vowels and silence.
inline constexpr std::array<std::string_view, 48> kPhoneSymbols = {
    "SIL", "i",  "e",  "E",  "a",  "A",  "y",  "q",  "Q",  "x",  "u",  "o",  "c",  "O",  "C",  "@",
    "b",   "d",  "g",  "v",  "f",  "s",  "S",  "m",  "n",  "l",  "j",  "r",  "h",  "p",  "t",  "k",
    "w",   "D",  "N",  "i:", "e:", "E:", "a:", "A:", "y:", "q:", "Q:", "x:", "u:", "o:", "c:", "O:"};

// The phone symbol of silence.
inline constexpr std::string_view kSilenceSymbol = "SIL";
// The vowel symbols, short and long: the phones a tone digit may follow.
inline constexpr std::array<std::string_view, 28> kVowelSymbols = {
    "i",  "e",  "E",  "a",  "A",  "y",  "q",  "Q",  "x",  "u",  "o",  "c",  "O",  "C",
    "@",  "i:", "e:", "E:", "a:", "A:", "y:", "q:", "Q:", "x:", "u:", "o:", "c:", "O:"};

// The field that marks stød on the phone before it.
inline constexpr std::string_view kStodField = "!";
// Appended to a short vowel symbol for its long form.
inline constexpr char kLengthMark = ':';
// What separates the fields of a pronunciation text.
inline constexpr std::string_view kFieldSeparators = "-| \t\r\n";
// The most phones the module builds for one word.
inline constexpr std::size_t kMaxPhonesPerWord = 256;

bool IsPhoneSymbol(std::string_view symbol);

// True when the short vowel symbol has a long form ("a" -> "a:").
bool HasLongForm(std::string_view vowel);

bool IsVowelSymbol(std::string_view symbol);

// Checks a pronunciation text: fields of phone symbols, each vowel optionally
// followed by one tone digit 0, 1 or 2, and stød fields "!" after a phone
// other than silence; at least one phone and at most kMaxPhonesPerWord.
// False with *why set otherwise.
bool IsValidPronunciation(std::string_view text, std::string *why);

}  // namespace nlpda_tool
