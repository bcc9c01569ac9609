// Hashing and comparing words so that a map keyed by std::u16string is
// searched with a std::u16string_view, without making a string for the key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace nlpda_tool {

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
};

using WordEqual = std::equal_to<>;

// A quick hash of a word for the lexicon's own table: words are short, so it
// takes four units a step and mixes once at the end instead of running a
// general byte hash. Its values are never shown; only their spread matters.
inline std::uint64_t QuickWordHash(std::u16string_view word) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    constexpr std::size_t kStepUnits = sizeof(std::uint64_t) / sizeof(char16_t);
    constexpr int kFoldShift = 32;
    std::uint64_t hash = word.size() * kMultiplier;
    std::size_t at = 0;
    for (; at + kStepUnits <= word.size(); at += kStepUnits) {
        std::uint64_t step = 0;
        std::memcpy(&step, word.data() + at, sizeof step);
        hash = (hash ^ step) * kMultiplier;
        hash ^= hash >> kFoldShift;
    }
    std::uint64_t tail = 0;
    if (at < word.size()) std::memcpy(&tail, word.data() + at, (word.size() - at) * sizeof(char16_t));
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> kFoldShift);
}

}  // namespace nlpda_tool
