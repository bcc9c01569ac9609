#include "text/case_folding.h"

namespace nlpda_tool {
namespace {

constexpr char16_t kCaseOffset = 0x20;
constexpr char16_t kFirstLatin1Capital = 0x00C0;  // À
constexpr char16_t kLastLatin1Capital = 0x00DE;   // Þ
constexpr char16_t kMultiplicationSign = 0x00D7;  // × sits among the capitals

bool IsLatin1Capital(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return true;
    return unit >= kFirstLatin1Capital && unit <= kLastLatin1Capital && unit != kMultiplicationSign;
}

}  // namespace

char16_t FoldCase(char16_t unit) { return IsLatin1Capital(unit) ? static_cast<char16_t>(unit + kCaseOffset) : unit; }

bool HasLatin1Capital(std::u16string_view word) {
    for (const char16_t unit : word)
        if (IsLatin1Capital(unit)) return true;
    return false;
}

std::u16string FoldCase(std::u16string_view word) {
    std::u16string folded(word);
    for (char16_t &unit : folded) unit = FoldCase(unit);
    return folded;
}

}  // namespace nlpda_tool
