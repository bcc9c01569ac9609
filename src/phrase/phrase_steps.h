// SPDX-License-Identifier: Apache-2.0
// The four rules of phrase break marking. They read as four passes in this
// order (breaks, punctuation, language mark, long stretches), each over the
// whole utterance under root; MarkPhrases does all four in one walk.
#pragma once

#include <nuv_utils.h>

#include "host/module_language.h"
#include "host/tree.h"
#include "lang/lang.h"
#include "phrase/long_break_set.h"
#include "words/literal_text.h"
#include "words/token_types.h"

namespace nlpda {

inline constexpr char16_t kDelayBreak[] = u"break";
inline constexpr char16_t kDelayLong[] = u"long";
inline constexpr char16_t kDelayShort[] = u"short";
inline constexpr char16_t kBreakMarked[] = u"1";

// Rule 1: the word before each break item gets "delay" "break" and the
// break's "time" when it has one.
void MarkBreakOn(Item word, Item break_item);

// Rule 2: the word before each "punc" token, unless it has a "delay" already,
// gets "long" when the mark is one of long_breaks (the interface's
// long_break_chars) and "short" otherwise.
// A token is a punctuation token when its "type" (null allowed) is "punc".
constexpr bool IsPuncType(const char16_t *type) { return IsLiteral(type, kPuncType); }
// The delay a punctuation token gives: "long" for a mark whose first
// character is a long break, "short" for any other mark and for a missing or
// empty text.
inline const char16_t *PunctuationDelay(const LongBreakSet &long_breaks, Item punc_token) {
    const char16_t *text = FirstDaughterText(punc_token);
    if (text != nullptr && long_breaks.Holds(text[0])) return kDelayLong;
    return kDelayShort;
}
// True when the word has a "delay" afterwards (a mark that could not be
// stored leaves it without one). Inline: the phrase walk asks it of every
// word followed by punctuation, and the call cost a fifth of its own work.
inline bool MarkPunctuationOn(const LongBreakSet &long_breaks, Item word, Item punc_token) {
    if (item_feat_present(word, kDelayKey)) return true;
    return item_set_wstring(word, kDelayKey, PunctuationDelay(long_breaks, punc_token)) == NUV_OK;
}

// Rule 3: every word in the module's language gets "break" "1". Inline: every
// word of every utterance passes here.
inline void MarkLanguageOf(const ModuleLanguage &language, Item word) {
    if (language.Holds(word)) item_set_wstring(word, kBreakKey, kBreakMarked);
}

// Rule 4 (LongPhraseSplit, long_phrase_split.h): a "short" inside each
// stretch of words without a "delay" that holds 20 vowels or more (or fills
// the 128-word list); the last word gets "long".

// All four rules in one walk over the utterance.
void MarkPhrases(const LangInterface *iface, Item root);

}  // namespace nlpda
