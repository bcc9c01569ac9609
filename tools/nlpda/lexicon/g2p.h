// SPDX-License-Identifier: GPL-3.0-or-later
// A grapheme-to-phoneme fallback: a pronunciation in the module's phone
// alphabet for a word no lexicon holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nlpda_tool {

// What the fallback made of a word.
struct G2pAnswer {
    std::optional<std::string> pronunciation;  // none: the word gets no pronunciation
    // What of the fallback's own answer has no place in the pronunciation,
    // one line each, for --verbose: nothing is lost unsaid.
    std::vector<std::string> losses;
};

class G2p {
  public:
    virtual ~G2p() = default;
    virtual G2pAnswer Pronounce(std::u16string_view word) = 0;
};

}  // namespace nlpda_tool
