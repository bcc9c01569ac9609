// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/case_folding.h"

namespace nlpda_tool {

bool HasLatin1Capital(std::u16string_view word) {
    for (const char16_t unit : word)
        if (IsLatin1Capital(unit)) return true;
    return false;
}

// Each unit folds to exactly one unit, so the result keeps the word's length and an index into one
// fits the other.
std::u16string FoldCase(std::u16string_view word) {
    std::u16string folded(word);
    for (char16_t &unit : folded) unit = FoldCase(unit);
    return folded;
}

}  // namespace nlpda_tool
