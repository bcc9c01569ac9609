// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges: «2-3 dage» to til tre dage, «1990-1995» as two years, «1990-95»
// with the second as a number, «10-20 %» with the sign after the second.
#include "normalise/normalise_tables.h"
#include "normalise/quantities.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kShortYearDigits = 2;
constexpr unsigned kHundred = 100;
constexpr std::u16string_view kRangeDashes = u"-–";

bool IsYear(const Pass &pass, std::size_t i, unsigned *value) {
    return pass.IsNumberOf(i, kYearDigits) && SmallValue(pass.Text(i), value) && *value >= kFirstYear &&
           *value <= kLastYear;
}

// «1990-1995» or «1990-95»: the second year after the first.
bool IsYearRange(const Pass &pass, std::size_t at, std::size_t second) {
    unsigned first_year = 0;
    unsigned second_year = 0;
    if (!IsYear(pass, at, &first_year)) return false;
    if (IsYear(pass, second, &second_year)) return second_year > first_year;
    return pass.IsNumberOf(second, kShortYearDigits) && SmallValue(pass.Text(second), &second_year) &&
           second_year > first_year % kHundred;
}

// The dash of a range after the number that ends before piece end: «2-3»,
// or an en dash between blanks «2 – 3». kNoPiece when there is none.
std::size_t RangeDash(const Pass &pass, std::size_t end, std::size_t *second) {
    if (pass.IsMarkIn(end, kRangeDashes) && pass.IsNumber(end + 1)) {
        *second = end + 1;
        return end;
    }
    const std::size_t dash = pass.SkipBlank(end);
    if (dash != end && pass.IsMark(dash, u'–') && pass.SkipBlank(dash + 1) != dash + 1 &&
        pass.IsNumber(pass.SkipBlank(dash + 1))) {
        *second = pass.SkipBlank(dash + 1);
        return dash;
    }
    return kNoPiece;
}

}  // namespace

// «2-3», not «8859-15» nor «0501-1136285»: the second number is not below
// the first, and the first has no leading zero.
bool RunsUp(const Pass &pass, std::size_t first, std::size_t second) {
    const std::u16string_view from = pass.Text(first);
    if (from.size() > 1 && from[0] == u'0') return false;
    unsigned low = 0;
    unsigned high = 0;
    if (!SmallValue(from, &low) || !SmallValue(pass.Text(second), &high)) return false;
    return high >= low;
}

std::size_t ReadRange(Pass &pass, std::size_t at) {
    const WrittenNumber first = ParseNumber(pass, at);
    std::size_t second_at = kNoPiece;
    const std::size_t dash = RangeDash(pass, first.end, &second_at);
    if (dash == kNoPiece) return kNoPiece;
    const bool years = first.end == at + 1 && IsYearRange(pass, at, second_at);
    if (!years && !first.grouped && !RunsUp(pass, at, second_at)) return kNoPiece;
    // «1-2-3» and a date are no range.
    if (pass.IsMarkIn(second_at + 1, kRangeDashes) && pass.IsNumber(second_at + 2)) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    std::u16string &words = pass.words;
    if (years) {
        words.clear();
        pass.numbers.Year(pass.Text(at), &words);
        AppendWords(kToWord, &words);
        pass.numbers.Year(pass.Text(second_at), &words);
        pass.out.Words(words, pass[at].begin, pass[second_at].end);
        pass.out.End(pass[second_at].end, Reading::kRange);
        return second_at + 1;
    }
    words.clear();
    SayNumber(pass, first, &words);
    pass.out.Words(words, pass[at].begin, pass.UnitBefore(first.end));
    pass.out.Words(kToWord, pass[dash].begin, pass[dash].end);
    const std::size_t end = WriteQuantityAt(pass, second_at);
    pass.out.End(pass.UnitBefore(end), Reading::kRange);
    return end;
}

}  // namespace nlpda_tool::normalise
