// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/calendar_words.h"

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {

// Finds month and weekday names at or before a piece. Full month names are tried before
// abbreviations, and only an abbreviation takes the "." after it into *end.
unsigned MonthAt(const Pass &pass, std::size_t at, std::size_t *end) {
    if (!pass.IsWord(at)) return 0;
    for (std::size_t month = 0; month < kMonthNames.size(); ++month) {
        if (pass.IsWordLower(at, kMonthNames[month])) {
            *end = at + 1;
            return static_cast<unsigned>(month + 1);
        }
    }
    for (const MonthAbbreviation &abbreviation : kMonthAbbreviations) {
        if (!pass.IsWordLower(at, abbreviation.written)) continue;
        *end = pass.IsMark(at + 1, u'.') ? at + 2 : at + 1;
        return abbreviation.month;
    }
    // *end is left unwritten here, so a caller must test the result before reading it.
    return 0;
}

bool IsWeekdayAt(const Pass &pass, std::size_t at) { return pass.IsWordIn(at, kWeekdayNames); }

bool MonthBefore(const Pass &pass, std::size_t at) {
    std::size_t before = pass.Before(at);
    if (before == kNoPiece) return false;
    if (pass.IsMark(before, u'.') && before > 0) --before;
    std::size_t end = 0;
    // The month must reach up to at: in «dec. 2023» the abbreviation takes its dot and passes,
    // while a dot after a full name stays in between and fails.
    return MonthAt(pass, before, &end) != 0 && pass.SkipBlank(end) == at;
}

bool DayCueBefore(const Pass &pass, std::size_t at) {
    if (pass.WordBeforeIn(at, kDayCues)) return true;
    const std::size_t before = pass.Before(at);
    return before != kNoPiece && IsWeekdayAt(pass, before);
}

}  // namespace nlpda_tool::normalise
