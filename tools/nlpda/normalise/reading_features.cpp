// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/reading_features.h"

#include "module/item_features.h"

namespace nlpda_tool::normalise {

// Needs the tokens in text order, since next_ never moves back; a reading that spans several
// tokens marks each of them.
void ReadingFeatures::TokenMade(Item token, std::size_t begin, std::size_t end) {
    while (next_ < readings_.size() && readings_[next_].out_end <= begin) ++next_;
    if (next_ == readings_.size()) return;
    const ReadingMark &mark = readings_[next_];
    // A reading at [5, 9) leaves the token [2, 5) unmarked and stays current for later ones.
    if (mark.out_begin >= end) return;
    SetFeatureUtf8(token, kReadingKey, ReadingName(mark.reading));
    SetFeature(token, kOriginalKey, mark.written);
}

}  // namespace nlpda_tool::normalise
