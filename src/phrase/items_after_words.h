// The walk the break and punctuation steps share. The nearest word before an
// item is the last word met before it in a forward walk, so one walk finds it
// for every item of the utterance.
#pragma once

#include <nuv_utils.h>

#include "host/tree.h"

namespace nlpda {

// Walks the items under root in document order and calls
// visit(item, its "tag", the nearest word before it) for every item that is no
// word and has a word before it.
template <typename Visit>
void VisitItemsAfterWords(Item root, Visit visit) {
    const char16_t *word_tag = WordTagName();
    Item last_word = nullptr;
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        const char16_t *tag = item_feat_wstring(it, kTagKey);
        if (SameText(tag, word_tag)) {
            last_word = it;
        } else if (last_word != nullptr) {
            visit(it, tag, last_word);
        }
    }
}

}  // namespace nlpda
