// Rule 2, punctuation: the first punctuation after a word decides its "delay".
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {
namespace {

// The answer of nuv_wcschr(set, c) != nullptr (the terminator is no member, a
// null set holds nothing), asked here: the set is six characters, shorter to
// scan than the call into the library is to make.
constexpr bool IsMemberOf(const char16_t *set, char16_t c) {
    if (set == nullptr || c == 0) return false;
    for (; *set != 0; ++set)
        if (*set == c) return true;
    return false;
}

// "long" for a mark whose first character is a long break, "short" for any
// other mark and for a missing or empty text.
const char16_t *PunctuationDelay(const char16_t *long_break_chars, Item token) {
    const char16_t *text = FirstDaughterText(token);
    if (text != nullptr && IsMemberOf(long_break_chars, text[0])) return kDelayLong;
    return kDelayShort;
}

static_assert(IsMemberOf(u".,", u',') && !IsMemberOf(u".,", u';') && !IsMemberOf(u".,", 0));
static_assert(!IsMemberOf(nullptr, u'.') && !IsMemberOf(u"", u'.'));

}  // namespace

bool MarkPunctuationOn(const char16_t *long_break_chars, Item word, Item punc_token) {
    if (item_feat_present(word, kDelayKey)) return true;
    return item_set_wstring(word, kDelayKey, PunctuationDelay(long_break_chars, punc_token)) == NUV_OK;
}

}  // namespace nlpda
