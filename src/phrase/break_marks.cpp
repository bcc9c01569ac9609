// SPDX-License-Identifier: Apache-2.0
// Rule 1, breaks: the word before each break item takes its pause.
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

void MarkBreakOn(Item word, Item break_item) {
    item_set_wstring(word, kDelayKey, kDelayBreak);
    const char16_t *time = item_feat_wstring(break_item, kTimeKey);
    if (time != nullptr) item_set_wstring(word, kTimeKey, time);
}

}  // namespace nlpda
