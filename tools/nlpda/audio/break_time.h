// SPDX-License-Identifier: GPL-3.0-or-later
// The time of an SSML break ("500ms", "1.5s") as milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nlpda_tool {

// A time designation: a non-negative decimal number followed by "ms" or
// "s", without blanks. Nullopt for anything else, and for more milliseconds
// than a uint64 holds; a fraction of a millisecond is dropped.
std::optional<std::uint64_t> BreakMilliseconds(std::string_view time);

}  // namespace nlpda_tool
