// SPDX-License-Identifier: GPL-3.0-or-later
// The words no lexicon held, with what the fallback made of them, counted as
// they are asked for: `--oov FILE` writes them as a lexicon file to be
// corrected and loaded with --lexicon. One OovList per thread, each filled
// by its own thread's lookups; the front end merges them when the run ends.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lexicon/word_hash.h"

namespace nlpda_tool {

class OovList {
  public:
    // Counts one asking for a word no lexicon holds; pron is the fallback's
    // answer, null for none. A word's answer is the same every time it is
    // asked, so the first one is kept.
    void Count(std::u16string_view word, const std::string *pron);

    // Adds every word and count of other.
    void Merge(const OovList &other);

    std::size_t size() const { return words_.size(); }

    // The list as a lexicon file: a few comment lines, then one line per
    // word in code point order, "word<TAB>pronunciation<TAB># count"; a word
    // the fallback had no pronunciation for is a comment line
    // "# word<TAB>?<TAB># count", to be filled in.
    void Write(std::ostream &out) const;

  private:
    struct Entry {
        std::uint64_t count = 0;
        std::optional<std::string> pron;
    };
    std::unordered_map<std::u16string, Entry, WordHash, WordEqual> words_;
};

}  // namespace nlpda_tool
