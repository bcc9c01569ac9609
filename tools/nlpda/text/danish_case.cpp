/*
 * Lower-cases a copy of a whole word through the header's one-unit test and mapping, and tells
 * beforehand whether that would change anything.
 */
#include "text/danish_case.h"

namespace nlpda_tool {

bool HasDanishCapital(std::u16string_view word) {
    for (const char16_t unit : word)
        if (IsDanishCapital(unit)) return true;
    return false;
}

std::u16string DanishLowerCase(std::u16string_view word) {
    std::u16string lower(word);
    for (char16_t &unit : lower) unit = DanishLowerCase(unit);
    return lower;
}

}  // namespace nlpda_tool
