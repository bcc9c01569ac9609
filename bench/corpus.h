// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's text: a UTF-8 file read whole, its word count (runs of
// anything but ASCII white space, as wc -w counts them) and its UTF-16 form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nlpda_bench {

struct Corpus {
    std::string utf8;
    std::u16string wide;
    std::uint64_t words = 0;
};

// Words of the text: maximal runs of bytes that are not ASCII white space.
std::uint64_t CountWords(std::string_view utf8);

// The text up to the end of its max_words-th word (all of it for 0).
std::string_view FirstWords(std::string_view utf8, std::uint64_t max_words);

// Reads the file at path, keeping at most max_words words (0: all). Throws
// std::runtime_error when the file cannot be read or is not UTF-8.
Corpus LoadCorpus(const std::string &path, std::uint64_t max_words);

}  // namespace nlpda_bench
