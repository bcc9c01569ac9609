// SPDX-License-Identifier: GPL-3.0-or-later
// Dates: a day is said as an ordinal, a month by the module's month reader,
// a year as a year: «24/12-2023» fire en tyvende december to tusind tre en
// tyve.
#include <algorithm>
#include <utility>

#include "normalise/calendar_words.h"
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kMaxDayDigits = 2;
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kShortYearDigits = 2;
constexpr unsigned kLastDay = 31;
constexpr unsigned kLastMonth = 12;

struct NumericDate {
    std::size_t day = kNoPiece;
    std::size_t month = kNoPiece;
    std::size_t year = kNoPiece;  // kNoPiece: none written
    std::size_t end = kNoPiece;   // the piece after the date
};

bool IsDay(const Pass &pass, std::size_t i, unsigned *value) {
    return pass.IsNumber(i) && pass[i].size() <= kMaxDayDigits && SmallValue(pass.Text(i), value) && *value >= 1 &&
           *value <= kLastDay;
}

bool IsMonth(const Pass &pass, std::size_t i, unsigned *value) {
    return pass.IsNumber(i) && pass[i].size() <= kMaxDayDigits && SmallValue(pass.Text(i), value) && *value >= 1 &&
           *value <= kLastMonth;
}

bool IsDateSeparator(const Pass &pass, std::size_t i) {
    return pass.IsMark(i, u'/') || pass.IsMark(i, u'.') || pass.IsMark(i, u'-');
}

// «2023-12-24».
bool ParseIsoDate(const Pass &pass, std::size_t at, NumericDate *date) {
    unsigned month = 0;
    unsigned day = 0;
    if (!pass.IsNumberOf(at, kYearDigits) || !pass.IsMark(at + 1, u'-') || !IsMonth(pass, at + 2, &month) ||
        !pass.IsMark(at + 3, u'-') || !IsDay(pass, at + 4, &day))
        return false;
    *date = {at + 4, at + 2, at, at + 5};
    return true;
}

// «24/12-2023», «24.12.2023», «24-12-23»: a year of two digits only where
// no dot separates (a version «4.2.12» is no date).
bool ParseDayFirstDate(const Pass &pass, std::size_t at, NumericDate *date) {
    unsigned day = 0;
    unsigned month = 0;
    if (!IsDay(pass, at, &day) || !IsDateSeparator(pass, at + 1) || !IsMonth(pass, at + 2, &month) ||
        !IsDateSeparator(pass, at + 3) || !pass.IsNumber(at + 4))
        return false;
    const bool dotted = pass.IsMark(at + 1, u'.') || pass.IsMark(at + 3, u'.');
    if (dotted && !(pass.IsMark(at + 1, u'.') && pass.IsMark(at + 3, u'.'))) return false;
    const std::size_t year_digits = pass[at + 4].size();
    if (year_digits != kYearDigits && (dotted || year_digits != kShortYearDigits)) return false;
    if (IsDateSeparator(pass, at + 5) && pass.IsNumber(at + 6)) return false;  // «1.2.3.4»
    *date = {at, at + 2, at + 4, at + 5};
    return true;
}

// A fraction a reader would rather say than a date: «1/2», «3/4».
bool LooksLikeFraction(unsigned numerator, unsigned denominator) {
    for (const unsigned common : kCommonDenominators)
        if (denominator == common) return numerator < denominator;
    return false;
}

// «24/12» or «24.12.» after «den», «d.» or a weekday; «24/12» also with no
// such word before it, unless it looks like a fraction.
bool ParseDayAndMonthNumbers(const Pass &pass, std::size_t at, NumericDate *date) {
    unsigned day = 0;
    unsigned month = 0;
    if (!IsDay(pass, at, &day) || !IsDateSeparator(pass, at + 1) || !IsMonth(pass, at + 2, &month)) return false;
    if (IsDateSeparator(pass, at + 3) && pass.IsNumber(at + 4)) return false;
    if (!DayCueBefore(pass, at) && (!pass.IsMark(at + 1, u'/') || LooksLikeFraction(day, month))) return false;
    std::size_t end = at + 3;
    // «den 24.12.»: the dot after the month belongs to the date, unless it ends the text.
    if (pass.IsMark(at + 1, u'.') && pass.IsMark(at + 3, u'.') && !pass.EndsSentenceAt(at + 4)) end = at + 4;
    *date = {at, at + 2, kNoPiece, end};
    return true;
}

void WriteYear(Pass &pass, std::size_t year) {
    pass.words.clear();
    if (pass[year].size() == kYearDigits)
        pass.numbers.Year(pass.Text(year), &pass.words);
    else
        pass.numbers.Cardinal(pass.Text(year), &pass.words);
    pass.out.Words(pass.words, pass[year].begin, pass[year].end);
}

// Day, month and year, said in that order; written in another («2023-12-24»)
// every word stands for the whole date, so that the words keep to the order
// of the input.
void WriteDate(Pass &pass, const NumericDate &date) {
    unsigned month = 0;
    SmallValue(pass.Text(date.month), &month);
    const std::size_t first = std::min(date.day, date.year);
    const bool in_order = date.year == kNoPiece || date.year > date.month;
    // In order, each field stands for itself and the separator after it.
    const auto span_of = [&](std::size_t piece) -> std::pair<std::size_t, std::size_t> {
        if (!in_order) return {pass[first].begin, pass.UnitBefore(date.end)};
        const std::size_t next = piece == date.day ? date.month : piece == date.month ? date.year : kNoPiece;
        return {pass[piece].begin, next == kNoPiece ? pass.UnitBefore(date.end) : pass[next].begin};
    };
    pass.out.Begin(pass.UnitAt(first));
    pass.words.clear();
    pass.numbers.Ordinal(pass.Text(date.day), &pass.words);
    pass.out.Words(pass.words, span_of(date.day).first, span_of(date.day).second);
    pass.words.clear();
    pass.numbers.Month(month, &pass.words);
    pass.out.Words(pass.words, span_of(date.month).first, span_of(date.month).second);
    if (date.year != kNoPiece) {
        pass.words.clear();
        if (pass[date.year].size() == kYearDigits)
            pass.numbers.Year(pass.Text(date.year), &pass.words);
        else
            pass.numbers.Cardinal(pass.Text(date.year), &pass.words);
        pass.out.Words(pass.words, span_of(date.year).first, span_of(date.year).second);
    }
    pass.out.End(pass.UnitBefore(date.end), Reading::kDate);
}

// A written year after a month («december 2023»): four digits, or kNoPiece.
std::size_t YearAfter(const Pass &pass, std::size_t after_month) {
    const std::size_t year = pass.SkipBlank(after_month);
    if (year == after_month || !pass.IsNumberOf(year, kYearDigits)) return kNoPiece;
    unsigned value = 0;
    if (!SmallValue(pass.Text(year), &value) || value < kFirstYear || value > kLastYear) return kNoPiece;
    if (IsDateSeparator(pass, year + 1) && pass.IsNumber(year + 2)) return kNoPiece;
    return year;
}

// «3.» or «3» before a month name (with a blank), and where the next piece is.
bool DayBeforeMonth(const Pass &pass, std::size_t at, std::size_t *month_at) {
    unsigned day = 0;
    if (!IsDay(pass, at, &day)) return false;
    std::size_t next = at + 1;
    if (pass.IsMark(next, u'.')) ++next;
    const std::size_t month = pass.SkipBlank(next);
    std::size_t end = 0;
    if (month == next && next == at + 1) return false;  // «3maj»
    if (MonthAt(pass, month, &end) == 0) return false;
    *month_at = month;
    return true;
}

}  // namespace

std::size_t ReadNumericDate(Pass &pass, std::size_t at) {
    NumericDate date;
    if (!ParseIsoDate(pass, at, &date) && !ParseDayFirstDate(pass, at, &date) &&
        !ParseDayAndMonthNumbers(pass, at, &date))
        return kNoPiece;
    WriteDate(pass, date);
    return date.end;
}

std::size_t ReadDayAndMonth(Pass &pass, std::size_t at) {
    // «3.-5. maj»: two days.
    std::size_t second = kNoPiece;
    std::size_t month_at = kNoPiece;
    unsigned day = 0;
    if (pass.IsMark(at + 1, u'.') && pass.IsMarkIn(at + 2, u"-–") && IsDay(pass, at, &day) &&
        DayBeforeMonth(pass, at + 3, &month_at))
        second = at + 3;
    else if (!DayBeforeMonth(pass, at, &month_at))
        return kNoPiece;
    std::size_t month_end = 0;
    const unsigned month = MonthAt(pass, month_at, &month_end);
    pass.out.Begin(pass[at].begin);
    pass.words.clear();
    pass.numbers.Ordinal(pass.Text(at), &pass.words);
    if (second != kNoPiece) {
        AppendWords(kToWord, &pass.words);
        pass.numbers.Ordinal(pass.Text(second), &pass.words);
    }
    pass.out.Words(pass.words, pass[at].begin, pass.UnitAt(month_at));
    pass.words.clear();
    pass.numbers.Month(month, &pass.words);
    std::size_t end = month_end;
    // A month abbreviation's dot that ends the text is also the sentence's.
    if (pass.IsMark(month_end - 1, u'.') && pass.EndsSentenceAt(month_end)) end = month_end - 1;
    pass.out.Words(pass.words, pass[month_at].begin, pass.UnitBefore(end));
    const std::size_t year = YearAfter(pass, end);
    if (year != kNoPiece) {
        WriteYear(pass, year);
        end = year + 1;
    }
    pass.out.End(pass.UnitBefore(end), Reading::kDate);
    return end;
}

}  // namespace nlpda_tool::normalise

namespace nlpda_tool::normalise {

std::size_t ReadMonthAndYear(Pass &pass, std::size_t at) {
    std::size_t month_end = 0;
    const unsigned month = MonthAt(pass, at, &month_end);
    if (month == 0) return kNoPiece;
    const std::size_t year = YearAfter(pass, month_end);
    if (year == kNoPiece) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.words.clear();
    pass.numbers.Month(month, &pass.words);
    pass.out.Words(pass.words, pass[at].begin, pass.UnitBefore(month_end));
    WriteYear(pass, year);
    pass.out.End(pass[year].end, Reading::kDate);
    return year + 1;
}

}  // namespace nlpda_tool::normalise
