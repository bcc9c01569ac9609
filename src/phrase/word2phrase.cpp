// SPDX-License-Identifier: Apache-2.0
// The phrase break step: breaks, then punctuation, then the language mark,
// then the split of long stretches, all in one walk. Only the language mark
// asks a word's language; the other rules mark words of every language.
#include "lang/nlp_da.h"
#include "phrase/phrase_steps.h"

extern "C" NLPDA_EXPORT int32_t DA_Word2Phrase(LangInterface *iface, Item root) {
    if (iface == nullptr || root == nullptr) return 0;
    nlpda::MarkPhrases(iface, root);
    return 0;
}
