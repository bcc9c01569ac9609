// Text as a terminal shows it: columns it takes, and one line of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_tool {

// Columns UTF-8 text takes: one per character, none for combining marks.
std::size_t DisplayWidth(std::string_view utf8);

// The text on one line: every run of white space becomes one blank, and
// none is left at either end.
std::string OneLine(std::string_view utf8);

}  // namespace nlpda_tool
