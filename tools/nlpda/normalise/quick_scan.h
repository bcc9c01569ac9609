// SPDX-License-Identifier: GPL-3.0-or-later
// A scan that tells, a unit at a time and without cutting pieces, whether a
// text may hold anything the normaliser rewrites: most sentences hold
// nothing, and are passed on as they are. It errs only towards yes: where it
// says no, no rule fires (the normaliser's fuzz target checks this).
//
// What makes it say yes: a digit; a unit that is no letter of the module's
// class and no ASCII mark the rules pass over; one of + $ @ & = % / < > ~ #;
// a "." after a word short enough to be an abbreviation or an initial, or
// before a letter or digit («dr.dk»); the words «fx», «pr», «per»; a word of
// Roman numeral letters after a regnal name («Christian IV»).
#pragma once

#include <string_view>

#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {

class QuickScan {
  public:
    explicit QuickScan(const ClaimedLetters &claimed);
    bool MayNeedNormalising(std::u16string_view text) const;

    // What a unit below 0x100 asks of the scan.
    enum class UnitKind : unsigned char { kPass, kLetter, kTrigger, kPeriod };

  private:
    static constexpr char16_t kTableSize = ClaimedLetters::kTableSize;
    UnitKind KindOf(char16_t unit) const { return unit < kTableSize ? kinds_[unit] : KindBeyondTable(unit); }
    static UnitKind KindBeyondTable(char16_t unit);

    UnitKind kinds_[kTableSize];
};

}  // namespace nlpda_tool::normalise
