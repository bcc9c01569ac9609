// Rule 2, punctuation: the first punctuation after a word decides its "delay".
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {
namespace {

// "long" for a mark whose first character is a long break, "short" for any
// other mark and for a missing or empty text.
const char16_t *PunctuationDelay(const LongBreakSet &long_breaks, Item token) {
    const char16_t *text = FirstDaughterText(token);
    if (text != nullptr && long_breaks.Holds(text[0])) return kDelayLong;
    return kDelayShort;
}

}  // namespace

bool MarkPunctuationOn(const LongBreakSet &long_breaks, Item word, Item punc_token) {
    if (item_feat_present(word, kDelayKey)) return true;
    return item_set_wstring(word, kDelayKey, PunctuationDelay(long_breaks, punc_token)) == NUV_OK;
}

}  // namespace nlpda
