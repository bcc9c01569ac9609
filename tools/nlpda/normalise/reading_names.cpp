// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "normalise/normalised_text.h"

namespace nlpda_tool::normalise {
namespace {

// Maps a reading to its name by position, so the entries must stand in the order of the Reading
// enumerators.
constexpr std::array<std::string_view, kReadingCount> kReadingNames = {
    "number",  "decimal", "digits",       "sign",      "ordinal", "date",     "year",           "decade", "time",
    "percent", "money",   "unit",         "telephone", "range",   "compound", "fraction",       "regnal", "email",
    "web",     "symbol",  "abbreviation", "initials",  "address", "folded",   "transliterated",
};

// A list that is too short leaves empty views at its end, so the last entry tells; the order is
// not tested.
static_assert(!kReadingNames.back().empty(), "a name for every reading");

}  // namespace

std::string_view ReadingName(Reading reading) {
    const auto index = static_cast<std::size_t>(reading);
    return index < kReadingNames.size() ? kReadingNames[index] : std::string_view("reading");
}

}  // namespace nlpda_tool::normalise
