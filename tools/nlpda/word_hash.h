// Hashing and comparing words so that a map keyed by std::u16string is
// searched with a std::u16string_view, without making a string for the key.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace nlpda_tool {

struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
};

using WordEqual = std::equal_to<>;

}  // namespace nlpda_tool
