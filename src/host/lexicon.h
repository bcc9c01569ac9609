// The host lexicon as the word-to-phone step asks it: the two calls of the
// host's LookupPron for one word, first for the length, then for the text.
#pragma once

#include <cstdint>

#include "lang/lang.h"

namespace nlpda {

// The length in bytes the host announces for word's pronunciation, without
// terminator; 0 or less when it has none, and 0 when the interface has no
// host or the host no LookupPron.
int32_t PronunciationLength(const LangInterface *iface, const char16_t *word);

// Asks the host to write word's pronunciation into buffer, which has room
// for the announced length and a terminator. The host's result is not used.
void FetchPronunciation(const LangInterface *iface, const char16_t *word, char *buffer);

}  // namespace nlpda
