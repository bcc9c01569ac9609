#include "text_width.h"

#include "utf.h"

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
        const Utf8Step step = DecodeAt(utf8, pos);
        if (!step.valid || !IsCombining(step.code_point)) ++width;
        pos += step.length;
    }
    return width;
}

std::string OneLine(std::string_view utf8) {
    std::string line;
    bool blank = false;
    for (const char c : utf8) {
        if (IsWhiteSpace(c)) {
            blank = !line.empty();
            continue;
        }
        if (blank) line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

}  // namespace nlpda_tool
