// SPDX-License-Identifier: Apache-2.0
#include "words/question_flag.h"

#include "host/tree.h"

namespace nlpda {

// Flags the words between token and the settled token (or the start); true
// when every flag could be stored.
bool QuestionFlagger::FlagWordsBack(Item token) const {
    const char16_t *word_tag = WordTagName();
    bool all_stored = true;
    for (Item it = utt_walk_prev(token, root_, 1); it != nullptr && it != settled_; it = utt_walk_prev(it, root_, 1)) {
        if (!HasTag(it, word_tag)) continue;
        if (item_set_wstring(it, kFlagKey, kQuestionFlag) != NUV_OK) all_stored = false;
    }
    return all_stored;
}

void QuestionFlagger::Flag(Item token) {
    item_set_wstring(token, kFlagKey, kQuestionFlag);
    // A flag that could not be stored leaves the settled point where it was,
    // so the next question mark walks over that word again.
    if (FlagWordsBack(token)) settled_ = token;
}

}  // namespace nlpda
