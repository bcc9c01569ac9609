// The four steps of phrase break marking, run in this order; each goes over
// the whole utterance under root before the next one starts.
#pragma once

#include <nuv_utils.h>

#include "lang/lang.h"

namespace nlpda {

inline constexpr char kDelayKey[] = "delay";
inline constexpr char kTimeKey[] = "time";
inline constexpr char kBreakKey[] = "break";

inline constexpr char16_t kDelayBreak[] = u"break";
inline constexpr char16_t kDelayLong[] = u"long";
inline constexpr char16_t kDelayShort[] = u"short";
inline constexpr char16_t kBreakMarked[] = u"1";

// Step 1: the word before each break item gets "delay" "break" and the
// break's "time" when it has one.
void MarkBreaks(Item root);

// Step 2: the word before each "punc" token, unless it has a "delay" already,
// gets "long" when the mark is one of long_break_chars and "short" otherwise.
void MarkPunctuation(const char16_t *long_break_chars, Item root);

// Step 3: every word in the module's language gets "break" "1".
void MarkLanguage(const LangInterface *iface, Item root);

// Step 4: a "short" inside each stretch of words without a "delay" that holds
// 20 vowels or more (or fills the 128-word list); the last word gets "long".
void SplitLongPhrases(Item root);

}  // namespace nlpda
