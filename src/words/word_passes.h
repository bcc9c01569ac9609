// SPDX-License-Identifier: Apache-2.0
// The three passes of token-to-word expansion, run in this order; each ends
// before the next one starts.
#pragma once

#include <nuv_utils.h>

#include "lang/lang.h"

namespace nlpda {

// Where the later passes start: the first substitution and the first phoneme
// item in document order, or null when the utterance has none. The passes
// add only words, so what the first pass finds stays first.
struct LaterPassStarts {
    Item first_sub = nullptr;
    Item first_phoneme = nullptr;
};

// Pass 1: words under the tokens of the module's language, and question
// flags. Walks the whole utterance and notes where the later passes start.
LaterPassStarts MakeTokenWords(const LangInterface *iface, Item root);

// Pass 2: one word per letter run of each substitution's "alias", from the
// first substitution on.
void MakeAliasWords(LangInterface *iface, Item root, Item first_sub);

// Pass 3: one word under each phoneme item, from its first daughter's "text",
// from the first phoneme item on.
void MakePhonemeWords(const LangInterface *iface, Item root, Item first_phoneme);

}  // namespace nlpda
