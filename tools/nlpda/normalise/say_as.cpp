// SPDX-License-Identifier: GPL-3.0-or-later
// SSML say-as types the normaliser reads: "date" (with format dmy, mdy, ymd,
// dm, md, my, y, m or d), "time", "telephone", "currency", "measure",
// "fraction" and "address".
#include <array>

#include "normalise/normalise_tables.h"
#include "normalise/normaliser.h"
#include "normalise/quantities.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

// Reads the content of a say-as element as the kind its type asks for, in two stages. ReadSayAs
// first cuts the content into pieces and, for a date, time, telephone number or currency, gives
// them to a writer that replaces the whole content at once. Each writer makes its checks before it
// calls Begin, so one that returns false has written nothing and the content can still go through
// Normalise as running text. That second result counts only when it holds a reading of the kind
// asked for, except for an address, which is accepted whatever was found.
constexpr std::string_view kDate = kSayAsDate;
constexpr std::string_view kTime = kSayAsTime;
constexpr std::string_view kTelephone = kSayAsTelephone;
constexpr std::string_view kCurrency = kSayAsCurrency;
constexpr std::string_view kMeasure = kSayAsMeasure;
constexpr std::string_view kFraction = kSayAsFraction;
constexpr std::string_view kAddress = kSayAsAddress;

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kPairDigits = 2;
constexpr unsigned kLastDay = 31;
constexpr unsigned kLastMonth = 12;
constexpr unsigned kLastHour = 24;
constexpr unsigned kLastMinute = 59;
// Also the most numbers a time can have: hour, minutes and seconds.
constexpr std::size_t kMaxDateParts = 3;
// The default currency of an amount written without one.
constexpr std::u16string_view kDefaultCurrency = u"kr.";

// The number pieces of the content, in order.
std::vector<std::size_t> NumberPieces(const Pass &pass) {
    // Words and separators are dropped here, so the writers for dates, times and telephone numbers
    // see «24/12-2023» and «24 12 2023» as the same three numbers.
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < pass.size(); ++i)
        if (pass.IsNumber(i)) numbers.push_back(i);
    return numbers;
}

// One mark anywhere in the text is enough; the rest of the content may be other words or readings.
bool HasReading(const NormalisedText &text, Reading reading) {
    for (const ReadingMark &mark : text.readings)
        if (mark.reading == reading) return true;
    return false;
}

bool InRange(const Pass &pass, std::size_t piece, unsigned first, unsigned last) {
    unsigned value = 0;
    return SmallValue(pass.Text(piece), &value) && value >= first && value <= last;
}

// The format's fields matched to the numbers: d, m and y each at most once.
bool AssignDateFields(const Pass &pass, std::string_view format, const std::vector<std::size_t> &numbers,
                      std::size_t *day, std::size_t *month, std::size_t *year) {
    // Without a format the count of numbers decides, and the length of the first one where a year
    // could lead: «2023-12-24» starts with four digits and is "ymd", «24/12-2023» is "dmy", and
    // «2023» alone is a year.
    if (format.empty()) {
        if (numbers.size() == kMaxDateParts)
            format = pass[numbers[0]].size() == kYearDigits ? "ymd" : "dmy";
        else if (numbers.size() == 2)
            format = "dm";
        else if (numbers.size() == 1)
            format = pass[numbers[0]].size() == kYearDigits ? "y" : "d";
    }
    // Letters and numbers pair up one to one, so a "dmy" over two numbers is refused rather than
    // half filled.
    if (numbers.empty() || format.size() != numbers.size() || format.size() > kMaxDateParts) return false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        std::size_t *field = format[i] == 'd' ? day : format[i] == 'm' ? month : format[i] == 'y' ? year : nullptr;
        // A field that is already set means a repeated letter, as in "dd". This works only because
        // the caller starts all three fields at kNoPiece.
        if (field == nullptr || *field != kNoPiece) return false;
        *field = numbers[i];
    }
    // This also sends «24. december 2023» with no format on to the running text: its two numbers
    // are taken as "dm", and 2023 is no month. The year has no range of its own.
    return (*day == kNoPiece || InRange(pass, *day, 1, kLastDay)) &&
           (*month == kNoPiece || InRange(pass, *month, 1, kLastMonth));
}

bool WriteSayAsDate(Pass &pass, std::string_view format) {
    std::size_t day = kNoPiece;
    std::size_t month = kNoPiece;
    std::size_t year = kNoPiece;
    if (!AssignDateFields(pass, format, NumberPieces(pass), &day, &month, &year)) return false;
    // The words are said day, month, year, in whatever order they are
    // written: each stands for the whole content.
    const auto begin_of = [](std::size_t) { return std::size_t{0}; };
    const auto end_of = [&](std::size_t) { return pass.WholeText().size(); };
    pass.out.Begin(0);
    if (day != kNoPiece) {
        pass.words.clear();
        pass.numbers.Ordinal(pass.Text(day), &pass.words);
        pass.out.Words(pass.words, begin_of(day), end_of(day));
    }
    if (month != kNoPiece) {
        unsigned value = 0;
        // The result needs no test: AssignDateFields has already found this piece to be between 1
        // and 12.
        SmallValue(pass.Text(month), &value);
        pass.words.clear();
        pass.numbers.Month(value, &pass.words);
        pass.out.Words(pass.words, begin_of(month), end_of(month));
    }
    if (year != kNoPiece) {
        pass.words.clear();
        pass.numbers.Year(pass.Text(year), &pass.words);
        pass.out.Words(pass.words, begin_of(year), end_of(year));
    }
    pass.out.End(pass.WholeText().size(), Reading::kDate);
    return true;
}

bool WriteSayAsTime(Pass &pass) {
    std::vector<std::size_t> numbers = NumberPieces(pass);
    std::u16string hour;
    std::u16string minutes;
    std::u16string seconds;
    // Only a lone number of exactly four digits is split. «930» goes to the next branch as an hour
    // and fails the limit of 24 below.
    if (numbers.size() == 1 && pass[numbers[0]].size() == 2 * kPairDigits) {  // «1030»
        hour = pass.Text(numbers[0]).substr(0, kPairDigits);
        minutes = pass.Text(numbers[0]).substr(kPairDigits);
    } else if (!numbers.empty() && numbers.size() <= kMaxDateParts) {
        hour = pass.Text(numbers[0]);
        if (numbers.size() > 1) minutes = pass.Text(numbers[1]);
        if (numbers.size() > 2) seconds = pass.Text(numbers[2]);
    } else {
        return false;
    }
    unsigned value = 0;
    if (!SmallValue(hour, &value) || value > kLastHour) return false;
    // Minutes and seconds may be missing, but when written they need two digits and at most 59, so
    // «10:5» is refused.
    for (const std::u16string *part : {&minutes, &seconds})
        if (!part->empty() && (part->size() != kPairDigits || !SmallValue(*part, &value) || value > kLastMinute))
            return false;
    pass.out.Begin(0);
    // All parts gather in one buffer and are written once for the whole content. A part that is
    // "00" is left out, so «18:00» gives the hour alone, while «10:05» keeps its pair.
    pass.words.clear();
    pass.numbers.Cardinal(hour, &pass.words);
    for (const std::u16string *part : {&minutes, &seconds})
        if (!part->empty() && *part != u"00") pass.numbers.Pair(*part, &pass.words);
    pass.out.Words(pass.words, 0, pass.WholeText().size());
    pass.out.End(pass.WholeText().size(), Reading::kTime);
    return true;
}

bool WriteSayAsTelephone(Pass &pass) {
    const std::vector<std::size_t> numbers = NumberPieces(pass);
    if (numbers.empty()) return false;
    pass.out.Begin(0);
    // A plus counts only before the first number. When there is none, find returns npos, which is
    // greater than any begin, and the test is false.
    const bool plus = pass.WholeText().find(u'+') < pass[numbers[0]].begin;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For «+45 12345678» the first group is the plus word and the cardinal 45, and the second
        // is the pairs 12, 34, 56 and 78. A group with an odd number of digits, such as «112», is
        // read digit by digit.
        const std::u16string_view digits = pass.Text(numbers[i]);
        pass.words.clear();
        if (i == 0 && plus) {
            pass.words.assign(kPlusWord);
            pass.numbers.Cardinal(digits, &pass.words);
        } else if (digits.size() % kPairDigits == 0) {
            for (std::size_t at = 0; at < digits.size(); at += kPairDigits)
                pass.numbers.Pair(digits.substr(at, kPairDigits), &pass.words);
        } else {
            pass.numbers.DigitByDigit(digits, &pass.words);
        }
        // A group stands for itself and what separates it from the next.
        const std::size_t end = i + 1 < numbers.size() ? pass[numbers[i + 1]].begin : pass.WholeText().size();
        pass.out.Words(pass.words, i == 0 ? 0 : pass[numbers[i]].begin, end);
    }
    pass.out.End(pass.WholeText().size(), Reading::kTelephone);
    return true;
}

// An amount with no currency written: in kroner.
bool WriteBareAmount(Pass &pass) {
    std::size_t first = pass.SkipBlank(0);
    if (!pass.IsNumber(first)) return false;
    const WrittenNumber number = ParseNumber(pass, first);
    // The number must be all there is. An amount with its currency written after it is left to the
    // running-text stage.
    if (!pass.AtEnd(number.end)) return false;
    const Currency *currency = nullptr;
    for (const Currency &row : kCurrencies)
        if (row.written == kDefaultCurrency) currency = &row;
    // WriteMoney takes the row by reference, so without a row for the default currency the amount
    // is refused before anything is written.
    if (currency == nullptr) return false;
    pass.out.Begin(0);
    WriteMoney(pass, number, nullptr, *currency, 0, pass.WholeText().size());
    pass.out.End(pass.WholeText().size(), Reading::kMoney);
    return true;
}

}  // namespace

bool Normaliser::ReadsSayAsType(std::string_view type) {
    for (const std::string_view known : kSayAsTypes)
        if (type == known) return true;
    return false;
}

bool Normaliser::ReadSayAs(std::string_view type, std::string_view format, const SpannedText &content,
                           NormalisedText *out) {
    // A refusal here leaves *out as it was. A later false may come after *out was changed, so
    // callers can use it only when the result is true.
    if (!ReadsSayAsType(type) || content.text.empty() || content.text.size() > kMaxPiecedUnits) return false;
    out->notes.clear();
    const PassMode mode = type == kAddress ? PassMode::kAddress : PassMode::kText;
    CutPieces(content.text, claimed_, &pieces_);
    bool read = false;
    {
        // The block ends the lives of the builder and the pass before Normalise is given the same
        // out.
        OutputBuilder builder(content, out);
        Pass pass(content.text, pieces_, numbers_, builder, words_, mode, false);
        if (type == kDate)
            read = WriteSayAsDate(pass, format);
        else if (type == kTime)
            read = WriteSayAsTime(pass);
        else if (type == kTelephone)
            read = WriteSayAsTelephone(pass);
        else if (type == kCurrency)
            read = WriteBareAmount(pass);
        // Once a writer has read the content, the builder's result is final and the running-text
        // stage is not tried.
        if (read) return builder.Finish();
    }
    // The other types, and a date or time written in words: the content as
    // running text, which must hold a reading of the kind asked for.
    if (!Normalise(content, out, mode, false)) {
        // An address that Normalise cannot handle is still a success: the content is passed on
        // unchanged, without readings.
        if (type != kAddress) return false;
        out->text = content;
        out->readings.clear();
    }
    if (type == kCurrency) return HasReading(*out, Reading::kMoney);
    // A percentage counts as a measure too, though it has a reading of its own.
    if (type == kMeasure) return HasReading(*out, Reading::kUnit) || HasReading(*out, Reading::kPercent);
    if (type == kFraction) return HasReading(*out, Reading::kFraction);
    if (type == kDate) return HasReading(*out, Reading::kDate);
    if (type == kTime) return HasReading(*out, Reading::kTime);
    if (type == kTelephone) return HasReading(*out, Reading::kTelephone);
    return true;
}

}  // namespace nlpda_tool::normalise
