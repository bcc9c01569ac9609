// SPDX-License-Identifier: GPL-3.0-or-later
// The white space plain text is framed and trimmed by: the ASCII blanks,
// tabs and line ends, each one byte and one character.
#pragma once

#include <cstddef>
#include <string_view>

namespace nlpda_tool {

inline constexpr std::string_view kAsciiWhiteSpace = " \t\r\n\v\f";

// A test per byte rather than a search of the set per byte, as
// find_first_not_of makes: every utterance is trimmed with it.
constexpr bool IsAsciiWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool TestAgreesWithTheSet() {
    constexpr int kByteValues = 256;
    for (int byte = 0; byte < kByteValues; ++byte) {
        const char c = static_cast<char>(byte);
        if (IsAsciiWhiteSpace(c) != (kAsciiWhiteSpace.find(c) != std::string_view::npos)) return false;
    }
    return true;
}
static_assert(TestAgreesWithTheSet(), "the test holds for exactly the bytes of the set");

// The offset of the first byte that is no white space; text.size() when
// there is none.
constexpr std::size_t SkipAsciiWhiteSpace(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsAsciiWhiteSpace(text[at])) ++at;
    return at;
}

// One past the last byte that is no white space; 0 when there is none.
constexpr std::size_t EndBeforeAsciiWhiteSpace(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsAsciiWhiteSpace(text[end - 1])) --end;
    return end;
}

}  // namespace nlpda_tool
