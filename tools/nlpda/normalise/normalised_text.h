// SPDX-License-Identifier: GPL-3.0-or-later
// What the normaliser makes of a text: the text a Danish reader says, every
// unit with the source span it came from, and the stretches it read
// otherwise than written, each with the kind of its reading.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/spanned_text.h"

namespace nlpda_tool::normalise {

// Why a stretch was said as it was; its name is what --format json shows.
enum class Reading : std::uint8_t {
    kNumber,   // a cardinal, thousands dots and all
    kDecimal,  // a decimal comma
    kDigits,   // digit by digit (leading zeros, or too long to be a number)
    kSign,     // a number with its sign
    kOrdinal,  // «3.» before a noun, «1ste»
    kDate,     // «den 31. december 2023», «24/12-2023»
    kYear,     // «i 1990»
    kDecade,   // «1990'erne», «1800-tallet»
    kTime,     // «kl. 18.00», «10:30»
    kPercent,
    kMoney,
    kUnit,  // a quantity with a unit
    kTelephone,
    kRange,     // «2-3», «1990-1995»
    kCompound,  // «10-årig»
    kFraction,  // «3/4», «½»
    kRegnal,    // «Christian IV»
    kEmail,
    kWeb,
    kSymbol,
    kAbbreviation,
    kInitials,        // «H.C.»
    kAddress,         // a say-as address
    kFolded,          // letters outside the module's class, folded («Jürgen»)
    kTransliterated,  // another script, in Latin letters
    kCount,
};
inline constexpr std::size_t kReadingCount = static_cast<std::size_t>(Reading::kCount);

// The reading's name: "number", "date", "time" ...
std::string_view ReadingName(Reading reading);

// Units [out_begin, out_end) of the normalised text were read from units
// [in_begin, in_end) of the input, whose text is `written`.
struct ReadingMark {
    std::size_t out_begin = 0;
    std::size_t out_end = 0;
    std::size_t in_begin = 0;
    std::size_t in_end = 0;
    Reading reading = Reading::kNumber;
    std::u16string written;
    bool operator==(const ReadingMark &) const = default;
};

struct NormalisedText {
    SpannedText text;
    std::vector<ReadingMark> readings;  // in text order, not overlapping
    std::vector<std::string> notes;     // what could not be read (UTF-8), for --verbose
};

// Whether two results say the same: text, spans, readings and notes.
inline bool SameNormalised(const NormalisedText &a, const NormalisedText &b) {
    const auto same_span = [](const SourceSpan &x, const SourceSpan &y) {
        return x.offset == y.offset && x.length == y.length;
    };
    return a.text.text == b.text.text &&
           std::equal(a.text.spans.begin(), a.text.spans.end(), b.text.spans.begin(), b.text.spans.end(), same_span) &&
           a.readings == b.readings && a.notes == b.notes;
}

}  // namespace nlpda_tool::normalise
