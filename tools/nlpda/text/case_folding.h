// SPDX-License-Identifier: GPL-3.0-or-later
// The host's case folding, for lexicon lookups: a word that no lexicon lists
// as written is looked up again with its capitals made small. A capital is
// A-Z or any Latin-1 capital À-Þ but × (Æ Ø Å among them), and its small
// letter stands 0x20 above it; every other unit stays. Wider on purpose than
// the module's letter class (Ö, Ü, Ñ are no letters of it): a word may come
// from an alias or the jsonl probe with any text, and a lexicon may list it.
// The normaliser compares words with its tables in the same folding.
// Pure functions: any thread.
#pragma once

#include <string>
#include <string_view>

namespace nlpda_tool {

inline constexpr char16_t kCaseOffset = 0x20;
inline constexpr char16_t kFirstLatin1Capital = 0x00C0;  // À
inline constexpr char16_t kLastLatin1Capital = 0x00DE;   // Þ
inline constexpr char16_t kMultiplicationSign = 0x00D7;  // × sits among the capitals

// Inline: the normaliser folds words a unit at a time as it compares them.
inline bool IsLatin1Capital(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return true;
    return unit >= kFirstLatin1Capital && unit <= kLastLatin1Capital && unit != kMultiplicationSign;
}

inline char16_t FoldCase(char16_t unit) {
    return IsLatin1Capital(unit) ? static_cast<char16_t>(unit + kCaseOffset) : unit;
}
std::u16string FoldCase(std::u16string_view word);

// Whether folding would change the word.
bool HasLatin1Capital(std::u16string_view word);

}  // namespace nlpda_tool
