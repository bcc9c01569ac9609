// SPDX-License-Identifier: GPL-3.0-or-later
// Hashing and comparing words so that a map keyed by std::u16string is
// searched with a std::u16string_view, without making a string for the key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "lexicon/padded_word.h"

namespace nlpda_tool {

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
};

using WordEqual = std::equal_to<>;

namespace word_hash_detail {

inline constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
inline constexpr int kFoldShift = 32;

inline std::uint64_t Seed(std::size_t length) { return length * kMultiplier; }
inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t group) {
    hash = (hash ^ group) * kMultiplier;
    return hash ^ (hash >> kFoldShift);
}

}  // namespace word_hash_detail

// A quick hash of a word for the lexicon's own table: words are short, so it
// takes four units a step and mixes once at the end instead of running a
// general byte hash. Its values are never shown; only their spread matters.
inline std::uint64_t QuickWordHash(std::u16string_view word) {
    using namespace word_hash_detail;
    std::uint64_t hash = Seed(word.size());
    std::size_t at = 0;
    for (; at + kGroupUnits <= word.size(); at += kGroupUnits) hash = Mix(hash, GroupAt(word.data(), at));
    std::uint64_t tail = 0;
    if (at < word.size()) std::memcpy(&tail, word.data() + at, (word.size() - at) * sizeof(char16_t));
    return Mix(hash, tail);
}

// The same value for a padded word: its last group, zero past the word, is
// loaded whole like the others instead of gathered unit by unit.
inline std::uint64_t QuickWordHash(PaddedWord word) {
    using namespace word_hash_detail;
    std::uint64_t hash = Seed(word.length);
    std::size_t at = 0;
    for (; at + kGroupUnits <= word.length; at += kGroupUnits) hash = Mix(hash, GroupAt(word.units, at));
    return Mix(hash, GroupAt(word.units, at));
}

}  // namespace nlpda_tool
