// SPDX-License-Identifier: GPL-3.0-or-later
// Month and weekday names as the normaliser recognises them in text.
#pragma once

#include <cstddef>

#include "normalise/pass.h"

namespace nlpda_tool::normalise {

// The month (1..12) whose name or abbreviation («dec.», «sept») is the word
// at piece at, any case; 0 when it is none. *end is the piece after it (past
// an abbreviation's ".").
unsigned MonthAt(const Pass &pass, std::size_t at, std::size_t *end);

bool IsWeekdayAt(const Pass &pass, std::size_t at);

// Whether the piece before at (past a blank) ends a month name: «maj 2023».
bool MonthBefore(const Pass &pass, std::size_t at);

// Whether the word before at says that a day follows: «den», «d.», a weekday.
bool DayCueBefore(const Pass &pass, std::size_t at);

}  // namespace nlpda_tool::normalise
