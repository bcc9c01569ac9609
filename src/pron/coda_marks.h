// SPDX-License-Identifier: Apache-2.0
// The coda mark on the sonorants that follow a syllable's vowel.
#pragma once

#include <nuv_utils.h>

#include <cstddef>

#include "lang/lang.h"
#include "pron/phone_marks.h"

namespace nlpda {

// Longest phone name that takes the coda mark; longer names stay as they are.
inline constexpr size_t kMaxCodaNameUnits = 16;

// A name with the coda mark and its terminator.
inline constexpr size_t kCodaNameTextUnits = kMaxCodaNameUnits + 2;

// True when a phone whose name begins with unit takes the mark after a
// vowel: the sonorants l m n ŋ ʁ.
constexpr bool IsCodaSonorant(char16_t unit) {
    switch (unit) {
        case 0x006C:  // l
        case 0x006D:  // m
        case 0x006E:  // n
        case 0x014B:  // ŋ
        case 0x0281:  // ʁ
            return true;
        default:
            return false;
    }
}

// Writes name (units long) into text with the coda mark, terminated: right
// after the letter when the second unit is stød (so the stød stays last: nˀ
// gives n̚ˀ), else after the last unit. False, text untouched, when the marked
// name and its terminator do not fit. Also the compile-time name forms.
template <size_t N>
constexpr bool InsertCodaMark(const char16_t *name, size_t units, char16_t (&text)[N]) {
    if (units + 2 > N) return false;
    const size_t at = units >= 2 && name[1] == kStodMark ? 1 : units;
    for (size_t i = 0, j = 0; i <= units; ++i) {
        if (i == at) text[j++] = kCodaMark;
        if (i < units) text[j++] = name[i];
    }
    text[units + 1] = u'\0';
    return true;
}

// The coda rule over the phones of one syllable, met in document order: a
// vowel opens the coda, and every l, m, n, ŋ or ʁ met while it is open takes
// the coda mark. The word-to-phone step applies it either as it writes a
// syllable or in MarkCodaSonorants over the finished tree; both ask it here.
class CodaRule {
  public:
    // Whether the phone, whose name begins with first_unit (a vowel when
    // vowel), takes the mark.
    bool TakesMark(char16_t first_unit, bool vowel) const { return in_coda_ && !vowel && IsCodaSonorant(first_unit); }

    // The phone has been named: a vowel opens the coda.
    void Named(bool vowel) { in_coda_ = in_coda_ || vowel; }

  private:
    bool in_coda_ = false;
};

// InsertCodaMark for a terminated name: false, text untouched, when name is
// longer than 16 units.
bool AddCodaMark(const char16_t *name, char16_t (&text)[kCodaNameTextUnits]);

// In every syllable of the module's language under root (any item whose
// subtree is to be marked), gives the phones
// l, m, n, ŋ and ʁ that come after the syllable's vowel the coda mark.
void MarkCodaSonorants(const LangInterface *iface, Item root);

}  // namespace nlpda
