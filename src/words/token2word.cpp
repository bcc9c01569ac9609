// SPDX-License-Identifier: Apache-2.0
// The token-to-word step: words for tokens, then for aliases, then for
// phoneme items. A question mark's flag therefore reaches only the words
// made before its token is visited and those the host put in the tree.
#include "lang/nlp_da.h"
#include "words/word_passes.h"

extern "C" NLPDA_EXPORT int32_t DA_Token2Word(LangInterface *iface, Item root) {
    if (iface == nullptr || root == nullptr) return 0;
    const nlpda::LaterPassStarts starts = nlpda::MakeTokenWords(iface, root);
    nlpda::MakeAliasWords(iface, root, starts.first_sub);
    nlpda::MakePhonemeWords(iface, root, starts.first_phoneme);
    return 0;
}
