// Where a chunk of text the module claims may begin.
#pragma once

#include "lang/danish_letters.h"
#include "lang/lang.h"

namespace nlpda {

// True when the character at pos starts a word: a Danish letter, a currency
// sign, a digit, or an opening mark followed by a letter or a digit. False at
// the terminator, and for a null interface or position.
bool IsLegalStart(const LangInterface *iface, const char16_t *pos);

// The same test asked of the sets of char_class.h; pos is not null. An
// opening mark starts a word only before a letter or a digit; a currency sign
// or a second opening mark after it does not.
template <typename Sets>
bool IsLegalStartIn(const Sets &sets, const char16_t *pos) {
    const char16_t c = pos[0];
    if (c == 0) return false;
    if (IsDanishLetter(c)) return true;
    if (sets.Currency(c)) return true;
    if (sets.Digit(c)) return true;
    if (!sets.OpenPunct(c)) return false;
    const char16_t next = pos[1];
    if (next == 0) return false;
    if (IsDanishLetter(next)) return true;
    return sets.Digit(next);
}

}  // namespace nlpda
