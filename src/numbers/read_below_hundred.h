// The reading of 1..99, shared by cardinals and ordinals, each with its own
// word tables: a value below twenty is one word, a larger one is read units
// before tens.
#pragma once

#include <cstddef>

#include <nuv_utils.h>

#include "numbers/number_words.h"
#include "numbers/separating_blank.h"
#include "numbers/units_before_tens.h"

namespace nlpda {

// For value in 1..99 (others write nothing): below twenty, a separating blank
// and the row of units; from twenty on, ReadUnitsBeforeTens with tens.
template <std::size_t UnitsWidth, std::size_t TensWidth>
void ReadBelowHundred(int value, const char (&units)[kUnitWordRows][UnitsWidth],
                      const char (&tens)[kTensWordRows][TensWidth], CStr out) {
    if (value < 1 || value > 99) return;
    if (value < 20) {
        AppendSeparatingBlank(out);
        CStrAppend(out, units[value]);
        return;
    }
    ReadUnitsBeforeTens(value, tens, out);
}

}  // namespace nlpda
