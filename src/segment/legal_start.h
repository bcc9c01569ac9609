// Where a chunk of text the module claims may begin.
#pragma once

#include "lang/danish_letters.h"
#include "lang/lang.h"
#include "segment/char_class.h"
#include "segment/class_runs.h"
#include "segment/unit_classes.h"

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

// The classes whose characters start a word by themselves.
inline constexpr uint8_t kWordStartClasses = kLetterClass | kCurrencyClass | kDigitClass;

// The classes of the character after an opening mark that make the mark a
// word start.
inline constexpr uint8_t kAfterOpeningMarkClasses = kLetterClass | kDigitClass;

// IsLegalStartIn for the module's own sets, answered from the table: the
// unclaimed stretch between chunks asks it of every character. The three
// classes that start a word answer alike, so their order does not matter.
inline bool IsLegalStartIn(const OwnSets &, const char16_t *pos) {
    const uint8_t classes = kUnitClasses.bits[pos[0]];
    if ((classes & kWordStartClasses) != 0) return true;
    if ((classes & kOpenPunctClass) == 0) return false;
    return InClass(pos[1], kAfterOpeningMarkClasses);
}

}  // namespace nlpda
