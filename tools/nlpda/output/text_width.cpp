// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/text_width.h"

#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr char32_t kFirstCombining = 0x0300;
constexpr char32_t kLastCombining = 0x036F;
constexpr unsigned char kFirstNonAscii = 0x80;

bool IsCombining(char32_t code_point) { return code_point >= kFirstCombining && code_point <= kLastCombining; }

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

// Every table cell is measured, so the width is read off the bytes in one
// pass, with no repaired or decoded copy: a well-formed character takes one
// column unless it is a combining mark (one beyond U+FFFF takes one too, as
// its low surrogate takes none), and an ill-formed stretch takes the one
// column of the U+FFFD it stands for.
std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < kFirstNonAscii) {
            ++width;
            ++pos;
            continue;
        }
        // The IPA letters and marks, most of what a cell holds above ASCII,
        // take two bytes each, and are read without the decoder.
        if (const char16_t unit = TwoByteUnitAt(utf8, pos); unit != 0) {
            if (!IsCombining(unit)) ++width;
            pos += 2;
            continue;
        }
        const Utf8Step step = DecodeAt(utf8, pos);
        if (!step.valid || !IsCombining(step.code_point)) ++width;
        pos += step.length;
    }
    return width;
}

std::size_t PrefixWithinWidth(std::string_view utf8, std::size_t max_columns) {
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Step step = DecodeAt(utf8, pos);
        const bool takes_column = !step.valid || !IsCombining(step.code_point);
        if (takes_column && width == max_columns) return pos;
        if (takes_column) ++width;
        pos += step.length;
    }
    return utf8.size();
}

// Runs of text between white space are copied whole: an utterance's heading
// is mostly such runs.
std::string OneLine(std::string_view utf8) {
    std::string line;
    line.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        while (pos < utf8.size() && IsWhiteSpace(utf8[pos])) ++pos;
        std::size_t end = pos;
        while (end < utf8.size() && !IsWhiteSpace(utf8[end])) ++end;
        if (end == pos) break;
        if (!line.empty()) line += ' ';
        line.append(utf8.substr(pos, end - pos));
        pos = end;
    }
    return line;
}

}  // namespace nlpda_tool
