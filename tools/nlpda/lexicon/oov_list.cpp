// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/oov_list.h"

#include <algorithm>
#include <vector>

#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Keeps one tally per word in a hash map and prints it, sorted, as a lexicon file. Count adds one
// asking at a time, Merge folds another list's tallies into this one, and Write reads the result
// without changing it. Nothing here locks the map, so threads must not fill one list together.
constexpr char kHeader[] =
    "# Words no lexicon held, with the pronunciation the espeak-ng fallback gave\n"
    "# them (nlpda --oov): word<TAB>pronunciation<TAB># the times it was asked for.\n"
    "# Correct what needs it and load the file with --lexicon. A line\n"
    "# \"# word<TAB>?\" had no pronunciation: write one and remove the \"# \".\n";
constexpr char kNoPronunciation[] = "?";
constexpr char kCommentStart[] = "# ";

}  // namespace

void OovList::Count(std::u16string_view word, const std::string *pron) {
    auto found = words_.find(word);
    if (found == words_.end()) {
        found = words_.emplace(std::u16string(word), Entry{}).first;
        // Copied only when the word is new; later askings raise the count alone.
        if (pron != nullptr) found->second.pron = *pron;
    }
    ++found->second.count;
}

void OovList::Merge(const OovList &other) {
    for (const auto &[word, entry] : other.words_) {
        auto [at, added] = words_.emplace(word, entry);
        // The pronunciation already here stays: 3 askings here and 2 there make 5.
        if (!added) at->second.count += entry.count;
    }
}

void OovList::Write(std::ostream &out) const {
    // UTF-8 bytes sort as their code points do.
    std::vector<std::pair<std::string, const Entry *>> sorted;
    sorted.reserve(words_.size());
    // The hash map has no order of its own to write in; the entry pointers hold because words_
    // does not change meanwhile.
    for (const auto &[word, entry] : words_) sorted.emplace_back(EncodeUtf8(word), &entry);
    std::sort(sorted.begin(), sorted.end());
    out << kHeader;
    for (const auto &[word, entry] : sorted) {
        if (!entry->pron) out << kCommentStart;
        out << word << '\t' << (entry->pron ? *entry->pron : kNoPronunciation) << '\t' << kCommentStart << entry->count
            << '\n';
    }
}

}  // namespace nlpda_tool
