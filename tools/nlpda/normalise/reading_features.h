// SPDX-License-Identifier: GPL-3.0-or-later
// Marks the tokens made from a normalised text with what they were read
// from: "reading" (the kind: "date", "money" ...) and "original" (the text
// as written), so that --format json shows why a word was said.
#pragma once

#include <cstddef>
#include <vector>

#include "module/tree_builder.h"
#include "normalise/normalised_text.h"

namespace nlpda_tool::normalise {

inline constexpr char kReadingKey[] = "reading";
inline constexpr char kOriginalKey[] = "original";

class ReadingFeatures : public TokenObserver {
  public:
    // readings: those of the text the tokens are made from; borrowed.
    explicit ReadingFeatures(const std::vector<ReadingMark> &readings) : readings_(readings) {}
    void TokenMade(Item token, std::size_t begin, std::size_t end) override;

  private:
    const std::vector<ReadingMark> &readings_;
    std::size_t next_ = 0;  // the first reading that does not end before the last token
};

}  // namespace nlpda_tool::normalise
