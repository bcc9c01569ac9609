// Rule 4: splits long stretches without a pause in one scan. After a mark the
// scan goes on with the words listed after the marked one, which is what a
// rescan from the first word would find again, and the rule is checked anew.
#include "host/tree.h"
#include "phrase/long_phrase_split.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

void LongPhraseSplit::End() {
    if (last_word_ != nullptr) item_set_wstring(last_word_, kDelayKey, kDelayLong);
}

void SplitLongPhrases(Item root) {
    const char16_t *word_tag = WordTagName();
    LongPhraseSplit split;
    for (Item word = utt_walk_next_tag(root, root, 1, word_tag); word != nullptr;
         word = utt_walk_next_tag(word, root, 1, word_tag))
        split.Take(word);
    split.End();
}

}  // namespace nlpda
