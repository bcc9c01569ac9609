#include "text/danish_case.h"

namespace nlpda_tool {
namespace {

constexpr char16_t kCaseOffset = 0x20;
constexpr char16_t kFirstLatin1Capital = 0x00C0;  // À
constexpr char16_t kLastLatin1Capital = 0x00DE;   // Þ
constexpr char16_t kMultiplicationSign = 0x00D7;  // × sits among the capitals

bool IsCapital(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return true;
    return unit >= kFirstLatin1Capital && unit <= kLastLatin1Capital && unit != kMultiplicationSign;
}

}  // namespace

char16_t DanishLowerCase(char16_t unit) {
    return IsCapital(unit) ? static_cast<char16_t>(unit + kCaseOffset) : unit;
}

bool HasDanishCapital(std::u16string_view word) {
    for (const char16_t unit : word)
        if (IsCapital(unit)) return true;
    return false;
}

std::u16string DanishLowerCase(std::u16string_view word) {
    std::u16string lower(word);
    for (char16_t &unit : lower) unit = DanishLowerCase(unit);
    return lower;
}

}  // namespace nlpda_tool
