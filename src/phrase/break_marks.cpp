// Step 1, breaks. The word before an item is the last word met before it in
// a forward walk, so one walk serves every break item.
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {
namespace {

void MarkBreakOn(Item word, Item break_item) {
    item_set_wstring(word, kDelayKey, kDelayBreak);
    const char16_t *time = item_feat_wstring(break_item, kTimeKey);
    if (time != nullptr) item_set_wstring(word, kTimeKey, time);
}

}  // namespace

void MarkBreaks(Item root) {
    const char16_t *word_tag = WordTagName();
    const char16_t *break_tag = BreakTagName();
    Item last_word = nullptr;
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        const char16_t *tag = item_feat_wstring(it, kTagKey);
        if (nuv_wcscmp(tag, word_tag) == 0) {
            last_word = it;
        } else if (last_word != nullptr && nuv_wcscmp(tag, break_tag) == 0) {
            MarkBreakOn(last_word, it);
        }
    }
}

}  // namespace nlpda
