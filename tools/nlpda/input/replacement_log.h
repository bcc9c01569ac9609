// SPDX-License-Identifier: GPL-3.0-or-later
// What --keep-going replaced: each invalid byte sequence of the input that
// became U+FFFD, reported where it stood. The reading side adds (on
// whichever thread reads), the writing side takes the reports to print
// them before the utterance that holds them, so that they come in the same
// place however far ahead the reading is; both under the log's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace nlpda_tool {

// The most replacements reported one by one; the count tells of the rest.
inline constexpr std::size_t kMaxListedReplacements = 20;

class ReplacementLog {
  public:
    // One replacement, of the input's character `character` (counted from
    // 0, as source spans count them), added in input order; message says
    // where and what ("file:line:column: ...").
    void Add(std::uint64_t character, std::string message);

    // The messages of the replacements before character not taken yet, of
    // the first kMaxListedReplacements in all; with no character, all.
    std::vector<std::string> TakeListed(std::uint64_t before = UINT64_MAX);

    // All replacements so far, listed or not.
    std::uint64_t count() const;

  private:
    mutable std::mutex mutex_;
    struct Listed {
        std::uint64_t character;
        std::string message;
    };
    std::deque<Listed> listed_;
    std::uint64_t count_ = 0;
};

// The closing line of a run that replaced count sequences (count > 0), for
// the input called name: how many, and that only the first were listed
// when there were more.
std::string ReplacementSummary(const std::string &name, std::uint64_t count);

}  // namespace nlpda_tool
