// SPDX-License-Identifier: GPL-3.0-or-later
// The module's phone alphabet as the host checks and writes it: the symbols
// are the rows of the module's own phone table, read at compile time. A
// pronunciation text is fields of phone symbols, each optionally followed by
// one tone digit, and stød fields after a phone. Lexicon files are checked
// against it, and the espeak-ng mapping writes only these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_tool {

// The most phones the module builds for one word; it would cut a longer
// pronunciation short.
inline constexpr std::size_t kMaxPhonesPerWord = 256;

// True when symbol is a phone of the table: every row but the stød symbol.
bool IsPhoneSymbol(std::string_view symbol);

// The symbol of the short vowel's long form, the row named by the vowel's IPA
// name and the length mark ("a" -> "a:"); empty when the vowel has none.
std::string_view LongFormOf(std::string_view vowel);

// The field that marks stød on the phone before it ("!").
std::string_view StodField();

// True when symbol is a vowel of the table, short or long: what the module
// takes for a vowel (the IPA vowel class of its name), the phones a tone
// digit may follow.
bool IsVowelSymbol(std::string_view symbol);

// True when symbol is the table's silence, which carries no stød.
bool IsSilenceSymbol(std::string_view symbol);

// Checks a pronunciation text: fields of phone symbols, each vowel optionally
// followed by one tone digit 0, 1 or 2, and stød fields "!" after a phone
// other than silence; at least one phone and at most kMaxPhonesPerWord.
// False with *why set otherwise.
bool IsValidPronunciation(std::string_view text, std::string *why);

}  // namespace nlpda_tool
