// SPDX-License-Identifier: Apache-2.0
// Word making for a pass that makes many words.
#pragma once

#include <nuv_utils.h>

#include "host/tree.h"

namespace nlpda {

// Makes words as MakeWord does, with the word tag fetched once for the pass
// instead of once a word: the token pass makes a word for nearly every token.
class WordMaker {
  public:
    // As MakeWord(parent, name).
    Item Make(Item parent, const char16_t *name) const { return MakeWordTagged(parent, word_tag_, name); }

  private:
    const char16_t *word_tag_ = WordTagName();
};

}  // namespace nlpda
