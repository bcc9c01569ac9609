// SPDX-License-Identifier: Apache-2.0
#include "phrase/pending_phrase.h"

#include "phrase/phrase_steps.h"

namespace nlpda {

void PendingPhrase::SplitAtMiddle() {
    if (count_ == 0) return;
    const size_t middle = count_ / 2;
    // A mark that cannot be stored still ends the stretch, so the scan
    // always moves on.
    item_set_wstring(listed_[middle].word, kDelayKey, kDelayShort);
    size_t kept = 0;
    vowels_ = 0;
    for (size_t i = middle + 1; i < count_; ++i, ++kept) {
        listed_[kept] = listed_[i];
        vowels_ += listed_[kept].vowels;
    }
    count_ = kept;
}

}  // namespace nlpda
