// SPDX-License-Identifier: GPL-3.0-or-later
// Clock times: the hour as a number, the minutes as a number after it, none
// for a whole hour («kl. 18.00» klokken atten), «nul» before one digit
// («9.05» ni nul fem). The «klokken» of «kl.» is the abbreviation's.
#include "normalise/calendar_words.h"
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kMaxHourDigits = 2;
constexpr std::size_t kMinuteDigits = 2;
constexpr unsigned kLastHour = 24;
constexpr unsigned kLastMinute = 59;

struct ClockTime {
    std::size_t hour = kNoPiece;
    std::size_t minutes = kNoPiece;  // kNoPiece: the hour alone
    std::size_t seconds = kNoPiece;
    std::size_t end = kNoPiece;
};

bool IsHour(const Pass &pass, std::size_t i) {
    unsigned value = 0;
    return pass.IsNumber(i) && pass[i].size() <= kMaxHourDigits && SmallValue(pass.Text(i), &value) &&
           value <= kLastHour;
}

bool IsMinutes(const Pass &pass, std::size_t i) {
    unsigned value = 0;
    return pass.IsNumberOf(i, kMinuteDigits) && SmallValue(pass.Text(i), &value) && value <= kLastMinute;
}

// «18.00», «10:30», «10:30:15» from piece at; the hour alone when
// hour_alone. False when no time is written there.
bool ParseTime(const Pass &pass, std::size_t at, bool hour_alone, ClockTime *time) {
    if (!IsHour(pass, at)) return false;
    time->hour = at;
    time->end = at + 1;
    const bool separated = pass.IsMark(at + 1, u'.') || pass.IsMark(at + 1, u':');
    if (separated && IsMinutes(pass, at + 2)) {
        time->minutes = at + 2;
        time->end = at + 3;
        if (pass.IsMark(at + 3, pass.Text(at + 1)[0]) && IsMinutes(pass, at + 4)) {
            time->seconds = at + 4;
            time->end = at + 5;
        }
        // «1.250.000» and «24.12.2023» are not times.
        if (pass.IsMark(time->end, u'.') && pass.IsNumber(time->end + 1)) return false;
        return true;
    }
    return hour_alone;
}

void SayMinutes(Pass &pass, std::size_t piece, std::u16string *words) {
    const std::u16string_view digits = pass.Text(piece);
    if (digits == u"00") return;
    pass.numbers.Pair(digits, words);
}

void WriteTime(Pass &pass, const ClockTime &time) {
    std::u16string &words = pass.words;
    words.clear();
    pass.numbers.Cardinal(pass.Text(time.hour), &words);
    if (time.minutes != kNoPiece) SayMinutes(pass, time.minutes, &words);
    if (time.seconds != kNoPiece) SayMinutes(pass, time.seconds, &words);
    pass.out.Words(words, pass[time.hour].begin, pass.UnitBefore(time.end));
}

}  // namespace

std::size_t ReadClockTime(Pass &pass, std::size_t at) {
    const bool cued = pass.WordBeforeIn(at, kClockCues);
    ClockTime first;
    if (!ParseTime(pass, at, cued, &first)) return kNoPiece;
    const bool colon = pass.IsMark(at + 1, u':');
    // «14.45» is a time with no cue before it, «2.06» is none (a version),
    // and «den 10.12» a date.
    if (!cued && !colon && (pass[at].size() < kMaxHourDigits || DayCueBefore(pass, at))) return kNoPiece;
    // «kl. 10-12», «10.00-12.00».
    ClockTime second;
    const bool range = pass.IsMarkIn(first.end, u"-–") && ParseTime(pass, first.end + 1, cued, &second) &&
                       (cued || second.minutes != kNoPiece);
    if (!cued && first.minutes == kNoPiece) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    WriteTime(pass, first);
    std::size_t end = first.end;
    if (range) {
        pass.out.Words(kToWord, pass[first.end].begin, pass[first.end].end);
        WriteTime(pass, second);
        end = second.end;
    }
    pass.out.End(pass.UnitBefore(end), Reading::kTime);
    return end;
}

}  // namespace nlpda_tool::normalise
