// Lower-casing for lexicon lookups: ASCII and the Latin-1 capitals, Æ Ø Å
// among them, become their small letters; everything else stays.
#pragma once

#include <string>
#include <string_view>

namespace nlpda_tool {

inline constexpr char16_t kDanishCaseOffset = 0x20;
inline constexpr char16_t kFirstLatin1Capital = 0x00C0;  // À
inline constexpr char16_t kLastLatin1Capital = 0x00DE;   // Þ
inline constexpr char16_t kMultiplicationSign = 0x00D7;  // × sits among the capitals

inline bool IsDanishCapital(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return true;
    return unit >= kFirstLatin1Capital && unit <= kLastLatin1Capital && unit != kMultiplicationSign;
}

// Inline: the normaliser compares words a unit at a time with it.
inline char16_t DanishLowerCase(char16_t unit) {
    return IsDanishCapital(unit) ? static_cast<char16_t>(unit + kDanishCaseOffset) : unit;
}
std::u16string DanishLowerCase(std::u16string_view word);

// Whether lower-casing would change the word.
bool HasDanishCapital(std::u16string_view word);

}  // namespace nlpda_tool
