// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise_census.h"

#include <algorithm>
#include <string_view>

#include "text/utf.h"
#include "throughput.h"

namespace nlpda_bench {
namespace {

using nlpda_tool::normalise::Reading;

// Tallies, one utterance at a time, what the normaliser read and which digit strings are still
// said digit by digit. Two sources feed that last count: digits left in the text that is passed
// on, and stretches the normaliser itself marked as read by digits. Both go through AddExample,
// which counts every one but keeps an excerpt only until the list is full.
constexpr std::size_t kContextUnits = 12;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// The runs of digits in text, by their first unit and length.
template <typename Visit>
void ForEachDigitRun(std::u16string_view text, Visit &&visit) {
    for (std::size_t at = 0; at < text.size();) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsDigit(text[end])) ++end;
        visit(at, end - at);
        at = end;
    }
}

void AddExample(std::u16string_view text, std::size_t at, std::size_t length, NormaliseCensus *census) {
    ++census->digit_by_digit;
    if (census->examples.size() >= kDigitExamples) return;
    // The test keeps the unsigned subtraction from wrapping: a run at unit 5 starts its excerpt at
    // 0, one at unit 20 starts it at 8.
    const std::size_t begin = at > kContextUnits ? at - kContextUnits : 0;
    const std::size_t end = std::min(text.size(), at + length + kContextUnits);
    std::u16string example(text.substr(begin, end - begin));
    // Line breaks become blanks so that each example stays on one line of the report.
    std::replace(example.begin(), example.end(), u'\n', u' ');
    census->examples.push_back("«" + nlpda_tool::EncodeUtf8(text.substr(at, length)) + "» in «" +
                               nlpda_tool::EncodeUtf8(example) + "»");
}

}  // namespace

void CountNormalised(LangInterface *iface, const nlpda_tool::SpannedText &in, bool changed,
                     const nlpda_tool::normalise::NormalisedText &out, NormaliseCensus *census) {
    ForEachDigitRun(in.text, [&](std::size_t, std::size_t) { ++census->digit_strings; });
    const std::u16string &said = changed ? out.text.text : in.text;
    // Digits left in the text are spelled by the module.
    ForEachDigitRun(said, [&](std::size_t at, std::size_t length) { AddExample(said, at, length, census); });
    if (!changed) return;
    for (const nlpda_tool::normalise::ReadingMark &mark : out.readings) {
        const auto kind = static_cast<std::size_t>(mark.reading);
        ++census->readings[kind];
        census->tokens[kind] += SegmentText(iface, mark.written);
        // These positions count in the text before normalisation, so the excerpt is cut from
        // in.text and not from the text said.
        if (mark.reading == Reading::kDigits) AddExample(in.text, mark.in_begin, mark.in_end - mark.in_begin, census);
    }
}

}  // namespace nlpda_bench
