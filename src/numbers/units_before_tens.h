// The reading of 20..99, shared by cardinals and ordinals: the units word
// comes first, joined by "en", then the tens word.
#pragma once

#include <cstddef>

#include <nuv_utils.h>

#include "numbers/number_words.h"
#include "numbers/separating_blank.h"

namespace nlpda {

// When units is 1..9: the units word, a blank, "en" and a blank.
void AppendUnitsAndJoiner(int units, CStr out);

// For value in 20..99 (others write nothing): a separating blank, the units
// and joiner when the units digit is not 0, then the tens word from tens.
template <std::size_t Width>
void ReadUnitsBeforeTens(int value, const char (&tens)[kTensWordRows][Width], CStr out) {
    if (value < 20 || value > 99) return;
    AppendSeparatingBlank(out);
    AppendUnitsAndJoiner(value % 10, out);
    CStrAppend(out, tens[value / 10]);
}

}  // namespace nlpda
