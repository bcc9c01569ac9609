// Step 2, punctuation. As for breaks, one forward walk finds the word before
// every token; the first punctuation after a word decides its "delay".
#include "host/tree.h"
#include "phrase/phrase_steps.h"
#include "words/token_types.h"

namespace nlpda {
namespace {

bool IsPuncToken(Item item, const char16_t *tag, const char16_t *token_tag) {
    return nuv_wcscmp(tag, token_tag) == 0 && nuv_wcscmp(item_feat_wstring(item, kTypeKey), kPuncType) == 0;
}

// "long" for a mark whose first character is a long break, "short" for any
// other mark and for a missing or empty text.
const char16_t *PunctuationDelay(const char16_t *long_break_chars, Item token) {
    const char16_t *text = FirstDaughterText(token);
    if (text != nullptr && nuv_wcschr(long_break_chars, text[0]) != nullptr) return kDelayLong;
    return kDelayShort;
}

}  // namespace

void MarkPunctuation(const char16_t *long_break_chars, Item root) {
    const char16_t *word_tag = WordTagName();
    const char16_t *token_tag = TokenTagName();
    Item last_word = nullptr;
    for (Item it = utt_walk_next(root, root, 1); it != nullptr; it = utt_walk_next(it, root, 1)) {
        const char16_t *tag = item_feat_wstring(it, kTagKey);
        if (nuv_wcscmp(tag, word_tag) == 0) {
            last_word = it;
        } else if (last_word != nullptr && IsPuncToken(it, tag, token_tag) &&
                   !item_feat_present(last_word, kDelayKey)) {
            item_set_wstring(last_word, kDelayKey, PunctuationDelay(long_break_chars, it));
        }
    }
}

}  // namespace nlpda
