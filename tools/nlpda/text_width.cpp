#include "text_width.h"

#include "utf.h"

namespace nlpda_tool {
namespace {

constexpr char16_t kFirstCombining = 0x0300;
constexpr char16_t kLastCombining = 0x036F;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kSurrogateEnd = 0xE000;

bool TakesNoColumn(char16_t unit) {
    return (unit >= kFirstCombining && unit <= kLastCombining) ||
           (unit >= kLowSurrogateFirst && unit < kSurrogateEnd);
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::u16string units;
    DecodeUtf8(RepairUtf8(utf8), &units, nullptr);
    std::size_t width = 0;
    for (const char16_t unit : units)
        if (!TakesNoColumn(unit)) ++width;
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
