/*
 * Maps a month number to its name, treating a number without a month as a successful reading that
 * adds nothing.
 */
#include "numbers/read_month.h"

#include "numbers/number_words.h"
#include "numbers/reader_results.h"
#include "numbers/separating_blank.h"

namespace nlpda {

namespace {

constexpr int kFirstMonth = 1;
constexpr int kLastMonth = static_cast<int>(kMonthNameRows);

}  // namespace

int ReadMonth(const char *text, CStr out) {
    if (text == nullptr || *text == '\0' || out == nullptr) return kInvalidArgument;
    const int month = nuv_atoi(text);
    if (month >= kFirstMonth && month <= kLastMonth) {
        AppendSeparatingBlank(out);
        // Months count from 1 and rows from 0: 12 takes row 11, "december".
        CStrAppend(out, MonthNames[month - kFirstMonth]);
    }
    return kReadOk;
}

}  // namespace nlpda
