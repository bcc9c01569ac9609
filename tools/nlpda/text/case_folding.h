// The host's case folding, for lexicon lookups: a word that no lexicon lists
// as written is looked up again with its capitals made small. A capital is
// A-Z or any Latin-1 capital À-Þ but × (Æ Ø Å among them), and its small
// letter stands 0x20 above it; every other unit stays. Wider on purpose than
// the module's letter class (Ö, Ü, Ñ are no letters of it): a word may come
// from an alias or the jsonl probe with any text, and a lexicon may list it.
#pragma once

#include <string>
#include <string_view>

namespace nlpda_tool {

char16_t FoldCase(char16_t unit);
std::u16string FoldCase(std::u16string_view word);

// Whether folding would change the word.
bool HasLatin1Capital(std::u16string_view word);

}  // namespace nlpda_tool
