// SPDX-License-Identifier: GPL-3.0-or-later
// A word whose units are followed by zero units through the end of the
// four-unit group after its last full one. The host keeps the word of every
// first LookupPron call so padded: the lexicon can then hash and compare it
// a group (one 64-bit load) at a time, with no tail of variable length to
// gather unit by unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace nlpda_tool {

// Units hashed and compared as one 64-bit word.
inline constexpr std::size_t kGroupUnits = sizeof(std::uint64_t) / sizeof(char16_t);

// Units of zero a padded word needs after its last unit at most.
inline constexpr std::size_t kPadUnits = kGroupUnits;

// units[length] up to units[(length / kGroupUnits + 1) * kGroupUnits - 1]
// are zero and may be read.
struct PaddedWord {
    const char16_t *units = nullptr;
    std::size_t length = 0;

    std::u16string_view view() const { return {units, length}; }
};

// The group of units starting at units[at], as a load from memory reads it.
inline std::uint64_t GroupAt(const char16_t *units, std::size_t at) {
    std::uint64_t group;
    std::memcpy(&group, units + at, sizeof group);
    return group;
}

// Whether the word.length units at units (of any word, padded or not) are the
// padded word's: whole groups first, then the units of the last group one by
// one, as units past the length need not be zero.
inline bool MatchesPaddedWord(const char16_t *units, PaddedWord word) {
    std::size_t at = 0;
    for (; at + kGroupUnits <= word.length; at += kGroupUnits)
        if (GroupAt(units, at) != GroupAt(word.units, at)) return false;
    for (; at < word.length; ++at)
        if (units[at] != word.units[at]) return false;
    return true;
}

// Writes the zero units a padded word needs after the unit at end - 1; the
// buffer has room for kPadUnits units from end.
inline void PadAfter(char16_t *units, std::size_t end) {
    constexpr std::uint64_t kZeroGroup = 0;
    std::memcpy(units + end, &kZeroGroup, sizeof kZeroGroup);
}

}  // namespace nlpda_tool
