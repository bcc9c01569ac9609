// The host's word list: written words (UTF-16) with their pronunciation in
// the module's phone alphabet. A later entry for a word replaces an earlier one.
// Find only reads, so threads may share a lexicon once it is loaded.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "word_hash.h"

namespace nlpda_tool {

class Lexicon {
  public:
    void Add(std::u16string word, std::string pronunciation);
    // The pronunciation of the word as written, else of its lower-cased form;
    // null when neither is listed.
    const std::string *Find(std::u16string_view word) const;
    std::size_t size() const { return entries_.size(); }

  private:
    const std::string *FindExact(std::u16string_view word) const;
    const std::string *FindLowerCased(std::u16string_view word) const;
    std::unordered_map<std::u16string, std::string, WordHash, WordEqual> entries_;
};

}  // namespace nlpda_tool
