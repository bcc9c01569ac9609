// SPDX-License-Identifier: Apache-2.0
// The words seen since the last word with a "delay", with the vowels of each,
// as long phrases are split.
#pragma once

#include <nuv_utils.h>
#include <stddef.h>

namespace nlpda {

inline constexpr size_t kPhraseListCapacity = 128;
// A stretch is split once its vowels exceed this.
inline constexpr size_t kPhraseVowelLimit = 19;

class PendingPhrase {
  public:
    // Clear, Append and Overlong are inline: the scan asks them of every word.
    void Clear() {
        count_ = 0;
        vowels_ = 0;
    }
    // Lists word with its vowel count; a full list is split first.
    void Append(Item word, size_t vowels) {
        if (count_ == kPhraseListCapacity) SplitAtMiddle();
        listed_[count_] = ListedWord{word, vowels};
        ++count_;
        vowels_ += vowels;
    }
    // More than kPhraseVowelLimit vowels, or a full list.
    bool Overlong() const { return vowels_ > kPhraseVowelLimit || count_ == kPhraseListCapacity; }
    // Marks the listed word at position count / 2 "short" and keeps listed
    // only the words after it, with their counts: the stretch now starts
    // after the mark.
    void SplitAtMiddle();

  private:
    struct ListedWord {
        Item word;
        size_t vowels;
    };

    // Only the first count_ entries are ever read, so the list starts unfilled.
    ListedWord listed_[kPhraseListCapacity];
    size_t count_ = 0;
    size_t vowels_ = 0;
};

}  // namespace nlpda
