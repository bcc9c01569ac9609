// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/break_time.h"

#include <limits>

namespace nlpda_tool {
namespace {

// Turns a break time into whole milliseconds with integers only. The unit picks the scale, the
// digits before the point are gathered and scaled, and each fraction digit then counts for a tenth
// of the place before it. Steps that could exceed a uint64 are tested first.
constexpr std::string_view kMilliseconds = "ms";
constexpr std::string_view kSeconds = "s";
constexpr std::uint64_t kMillisecondsPerSecond = 1000;
constexpr std::uint64_t kDecimalBase = 10;
constexpr char kDecimalPoint = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// value * kDecimalBase + digit, false when it would not fit.
bool AppendDigit(std::uint64_t *value, char digit) {
    const auto add = static_cast<std::uint64_t>(digit - '0');
    // Arranged so that the test itself cannot overflow: after 1844674407370955161 a 5 still fits,
    // a 6 does not.
    if (*value > (std::numeric_limits<std::uint64_t>::max() - add) / kDecimalBase) return false;
    *value = *value * kDecimalBase + add;
    return true;
}

// The number before the unit, scaled by `scale` (1 for ms, 1000 for s), its
// fraction dropped past what the scale keeps.
std::optional<std::uint64_t> ScaledNumber(std::string_view number, std::uint64_t scale) {
    const std::size_t point = number.find(kDecimalPoint);
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;  // "1."
    std::uint64_t value = 0;
    for (char c : whole)
        if (!IsDigit(c) || !AppendDigit(&value, c)) return std::nullopt;
    if (value > std::numeric_limits<std::uint64_t>::max() / scale) return std::nullopt;
    value *= scale;
    std::uint64_t place = scale;
    for (char c : fraction) {
        if (!IsDigit(c)) return std::nullopt;
        // For "1.5s", value is 1000 and place falls from 1000 to 100, so the 5 adds 500. Once
        // place is 0, further digits add nothing but are still checked.
        place /= kDecimalBase;
        const std::uint64_t add = place * static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint64_t>::max() - add) return std::nullopt;
        value += add;
    }
    return value;
}

}  // namespace

std::optional<std::uint64_t> BreakMilliseconds(std::string_view time) {
    // "ms" must be tried first, as it also ends in "s": "500ms" would otherwise leave "500m" and
    // be refused.
    if (time.ends_with(kMilliseconds)) {
        time.remove_suffix(kMilliseconds.size());
        return ScaledNumber(time, 1);
    }
    if (time.ends_with(kSeconds)) {
        time.remove_suffix(kSeconds.size());
        return ScaledNumber(time, kMillisecondsPerSecond);
    }
    return std::nullopt;
}

}  // namespace nlpda_tool
