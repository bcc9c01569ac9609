// SPDX-License-Identifier: Apache-2.0
// Rule 4 as a scan that takes the words one at a time, in document order,
// and splits long stretches without a pause in that one scan: after a mark
// the scan goes on with the words listed after the marked one, which is what
// a rescan from the first word would find again, and the rule is checked
// anew.
#pragma once

#include <nuv_utils.h>

#include "host/tree.h"
#include "phrase/danish_vowel.h"
#include "phrase/pending_phrase.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

class LongPhraseSplit {
  public:
    // Takes the next word, whose own "delay" is settled and is has_delay: a
    // word with one ends the stretch, any other joins it and may split it.
    // Inline: every word passes here, and a word with a delay only clears.
    void Take(Item word, bool has_delay) {
        last_word_ = word;
        if (has_delay) {
            phrase_.Clear();
            return;
        }
        Join(word);
    }
    // Marks the last word taken "long".
    void End() {
        if (last_word_ != nullptr) item_set_wstring(last_word_, kDelayKey, kDelayLong);
    }

  private:
    // Lists a word without a delay and splits the stretch while it is too
    // long. Inline: nearly every word joins, and the split itself is rare.
    void Join(Item word) {
        phrase_.Append(word, CountDanishVowels(item_feat_wstring(word, kNameKey)));
        while (phrase_.Overlong()) phrase_.SplitAtMiddle();
    }

    PendingPhrase phrase_;
    Item last_word_ = nullptr;
};

}  // namespace nlpda
