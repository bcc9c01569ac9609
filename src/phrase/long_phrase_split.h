// Rule 4 as a scan that takes the words one at a time, in document order.
#pragma once

#include <nuv_utils.h>

#include "phrase/pending_phrase.h"

namespace nlpda {

class LongPhraseSplit {
  public:
    // Takes the next word, whose own "delay" is settled: a word with one ends
    // the stretch, any other joins it and may split it.
    void Take(Item word);
    // Marks the last word taken "long".
    void End();

  private:
    PendingPhrase phrase_;
    Item last_word_ = nullptr;
};

}  // namespace nlpda
