// Word making for a pass that makes many words.
#pragma once

#include <nuv_utils.h>

#include "host/tree.h"

namespace nlpda {

// Makes words as MakeWord does, with the word tag fetched once for the pass
// instead of once a word: the token pass makes a word for nearly every token.
class WordMaker {
  public:
    // A new last daughter of parent with the word tag, then its "name" (a
    // null name sets none). Returns the word; null when the tree cannot grow.
    Item Make(Item parent, const char16_t *name) const {
        Item word = item_add_daughter(parent, nullptr);
        if (word == nullptr) return nullptr;
        item_set_wstring(word, kTagKey, word_tag_);
        item_set_wstring(word, kNameKey, name);
        return word;
    }

  private:
    const char16_t *word_tag_ = WordTagName();
};

}  // namespace nlpda
