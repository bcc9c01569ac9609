// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a terminal shows it: columns it takes, and one line of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_tool {

// Columns UTF-8 text takes: one per character, none for combining marks.
std::size_t DisplayWidth(std::string_view utf8);

// The bytes of the longest start of utf8 that takes at most max_columns
// columns, combining marks after its last character included.
std::size_t PrefixWithinWidth(std::string_view utf8, std::size_t max_columns);

// The text on one line: every run of white space becomes one blank, and
// none is left at either end.
std::string OneLine(std::string_view utf8);

}  // namespace nlpda_tool
