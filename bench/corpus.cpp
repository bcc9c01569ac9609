// SPDX-License-Identifier: GPL-3.0-or-later
#include "corpus.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text/utf.h"

namespace nlpda_bench {
namespace {

// Loads the benchmark text, cuts it to a number of words if asked, decodes it and counts its
// words. Counting and cutting share this test for white space, so both agree on where a word ends.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::uint64_t CountWords(std::string_view utf8) {
    std::uint64_t words = 0;
    bool in_word = false;
    for (const char c : utf8) {
        const bool space = IsAsciiSpace(c);
        // A word is counted at its first byte, so "a  b" gives 2 however many blanks lie between.
        if (!space && !in_word) ++words;
        in_word = !space;
    }
    return words;
}

std::string_view FirstWords(std::string_view utf8, std::uint64_t max_words) {
    if (max_words == 0) return utf8;
    std::uint64_t words = 0;
    bool in_word = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool space = IsAsciiSpace(utf8[i]);
        // Cuts at the white space after the last wanted word: "one two three" with max_words 2
        // stops at i = 7 and gives "one two". The cut falls on an ASCII byte, so it never splits a
        // UTF-8 sequence.
        if (space && in_word && words == max_words) return utf8.substr(0, i);
        if (!space && !in_word) ++words;
        in_word = !space;
    }
    return utf8;
}

Corpus LoadCorpus(const std::string &path, std::uint64_t max_words) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the corpus " + path);
    std::ostringstream all;
    all << in.rdbuf();
    Corpus corpus;
    // FirstWords returns a view into the temporary all.str(), so it has to be copied within this
    // same statement.
    corpus.utf8 = std::string(FirstWords(all.str(), max_words));
    std::size_t bad = 0;
    if (!nlpda_tool::DecodeUtf8(corpus.utf8, &corpus.wide, &bad))
        throw std::runtime_error(path + ": invalid UTF-8 at byte offset " + std::to_string(bad));
    corpus.words = CountWords(corpus.utf8);
    return corpus;
}

}  // namespace nlpda_bench
