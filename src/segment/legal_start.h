// SPDX-License-Identifier: Apache-2.0
// Where a chunk of text the module claims may begin.
#pragma once

#include "lang/danish_letters.h"
#include "segment/char_class.h"

namespace nlpda {

// True when the character at pos (not null) starts a word, asked of the sets
// of char_class.h: a Danish letter, a currency sign, a digit, or an opening
// mark followed by a letter or a digit; a currency sign or a second opening
// mark after an opening mark does not make it one. False at the terminator.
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
