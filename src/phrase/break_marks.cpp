// Step 1, breaks: the word before each break item takes its pause.
#include "host/tree.h"
#include "phrase/items_after_words.h"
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
    const char16_t *break_tag = BreakTagName();
    VisitItemsAfterWords(root, [break_tag](Item item, const char16_t *tag, Item word) {
        if (SameText(tag, break_tag)) MarkBreakOn(word, item);
    });
}

}  // namespace nlpda
