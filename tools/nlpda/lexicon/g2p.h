// A grapheme-to-phoneme fallback: a pronunciation in the module's phone
// alphabet for a word no lexicon holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nlpda_tool {

class G2p {
  public:
    virtual ~G2p() = default;
    // Nullopt when the word gets no pronunciation.
    virtual std::optional<std::string> Pronounce(std::u16string_view word) = 0;
};

}  // namespace nlpda_tool
