// SPDX-License-Identifier: GPL-3.0-or-later
// The abbreviation table searched by what is written.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {

// The longest written form of the table, in units.
constexpr std::size_t LongestAbbreviation() {
    std::size_t longest = 0;
    for (const Abbreviation &row : kAbbreviations)
        longest = row.written.size() > longest ? row.written.size() : longest;
    return longest;
}
inline constexpr std::size_t kLongestAbbreviation = LongestAbbreviation();

// The row whose written form is written (lower-case, with its dots), or null.
const Abbreviation *FindAbbreviation(std::u16string_view written);

// How many abbreviations are written without a dot («fx»), and those rows.
constexpr std::size_t CountUndotted() {
    std::size_t count = 0;
    for (const Abbreviation &row : kAbbreviations) count += row.written.back() == u'.' ? 0 : 1;
    return count;
}
inline constexpr std::size_t kUndottedCount = CountUndotted();
constexpr std::array<const Abbreviation *, kUndottedCount> FindUndotted() {
    std::array<const Abbreviation *, kUndottedCount> rows{};
    std::size_t next = 0;
    for (const Abbreviation &row : kAbbreviations)
        if (row.written.back() != u'.') rows[next++] = &row;
    return rows;
}
inline constexpr std::array<const Abbreviation *, kUndottedCount> kUndottedAbbreviations = FindUndotted();

}  // namespace nlpda_tool::normalise
