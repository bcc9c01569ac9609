// The three passes of token-to-word expansion, run in this order; each walks
// the whole utterance under root before the next one starts.
#pragma once

#include <nuv_utils.h>

#include "lang/lang.h"

namespace nlpda {

// Pass 1: words under the tokens of the module's language, and question flags.
void MakeTokenWords(const LangInterface *iface, Item root);

// Pass 2: one word per letter run of each substitution's "alias".
void MakeAliasWords(LangInterface *iface, Item root);

// Pass 3: one word under each phoneme item, from its first daughter's "text".
void MakePhonemeWords(const LangInterface *iface, Item root);

}  // namespace nlpda
