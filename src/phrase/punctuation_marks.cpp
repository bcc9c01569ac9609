// Step 2, punctuation: the first punctuation after a word decides its "delay".
#include "host/tree.h"
#include "phrase/items_after_words.h"
#include "phrase/phrase_steps.h"
#include "words/token_types.h"

namespace nlpda {
namespace {

bool IsPuncToken(Item item, const char16_t *tag, const char16_t *token_tag) {
    return SameText(tag, token_tag) && SameText(item_feat_wstring(item, kTypeKey), kPuncType);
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
    const char16_t *token_tag = TokenTagName();
    VisitItemsAfterWords(root, [long_break_chars, token_tag](Item item, const char16_t *tag, Item word) {
        if (IsPuncToken(item, tag, token_tag) && !item_feat_present(word, kDelayKey))
            item_set_wstring(word, kDelayKey, PunctuationDelay(long_break_chars, item));
    });
}

}  // namespace nlpda
