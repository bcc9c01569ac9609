// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus as espeak-ng is given it. espeak-ng 1.51's espeak_TextToPhonemes
// crashes (SIGSEGV) on a clause that starts with a mark followed by a hyphen
// and a letter, such as «[-abc]» or «(-a» in man page synopses; a blank
// between the mark and the hyphen steps around it and leaves every word as
// it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nlpda_bench {

struct EspeakText {
    std::string utf8;
    std::size_t spaced_hyphens = 0;  // blanks put in
};

// The text as UTF-8 with a blank before every "-" that follows a character
// that is neither a letter, a digit, white space nor another "-".
EspeakText SafeForEspeak(std::u16string_view text);

}  // namespace nlpda_bench
