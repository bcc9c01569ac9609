// Lower-casing for lexicon lookups: ASCII and the Latin-1 capitals, Æ Ø Å
// among them, become their small letters; everything else stays.
#pragma once

#include <string>
#include <string_view>

namespace nlpda_tool {

char16_t DanishLowerCase(char16_t unit);
std::u16string DanishLowerCase(std::u16string_view word);

// Whether lower-casing would change the word.
bool HasDanishCapital(std::u16string_view word);

}  // namespace nlpda_tool
