/*
 * Stores pronunciations by written word and looks them up in two steps, the exact spelling first
 * and then its lower-cased form.
 */
#include "lexicon.h"

#include <array>
#include <utility>

#include "danish_case.h"

namespace nlpda_tool {
namespace {

// Words up to this many units are lower-cased on the stack.
constexpr std::size_t kShortWord = 64;

}  // namespace

void Lexicon::Add(std::u16string word, std::string pronunciation) {
    entries_.insert_or_assign(std::move(word), std::move(pronunciation));
}

const std::string *Lexicon::FindExact(std::u16string_view word) const {
    const auto found = entries_.find(word);
    // Points into the map: growth leaves it valid, but adding the same word again changes the
    // string behind it.
    return found == entries_.end() ? nullptr : &found->second;
}

const std::string *Lexicon::FindLowerCased(std::u16string_view word) const {
    // Longer words take the allocating overload; a word of exactly 64 units still fits the array.
    if (word.size() > kShortWord) return FindExact(DanishLowerCase(word));
    std::array<char16_t, kShortWord> lower;
    for (std::size_t i = 0; i < word.size(); ++i) lower[i] = DanishLowerCase(word[i]);
    return FindExact(std::u16string_view(lower.data(), word.size()));
}

const std::string *Lexicon::Find(std::u16string_view word) const {
    if (const std::string *pron = FindExact(word)) return pron;
    // Without a capital the second lookup would only repeat the first.
    return HasDanishCapital(word) ? FindLowerCased(word) : nullptr;
}

}  // namespace nlpda_tool
