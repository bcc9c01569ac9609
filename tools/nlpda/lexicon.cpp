#include "lexicon.h"

#include <utility>

#include "danish_case.h"

namespace nlpda_tool {

void Lexicon::Add(std::u16string word, std::string pronunciation) {
    entries_.insert_or_assign(std::move(word), std::move(pronunciation));
}

const std::string *Lexicon::FindExact(const std::u16string &word) const {
    const auto found = entries_.find(word);
    return found == entries_.end() ? nullptr : &found->second;
}

const std::string *Lexicon::Find(std::u16string_view word) const {
    const std::u16string written(word);
    if (const std::string *pron = FindExact(written)) return pron;
    const std::u16string lower = DanishLowerCase(word);
    return lower == written ? nullptr : FindExact(lower);
}

}  // namespace nlpda_tool
