// Step 3, language mark: the only step that asks a word's language.
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

void MarkLanguage(const LangInterface *iface, Item root) {
    const char16_t *word_tag = WordTagName();
    for (Item word = utt_walk_next_tag(root, root, 1, word_tag); word != nullptr;
         word = utt_walk_next_tag(word, root, 1, word_tag)) {
        if (InModuleLanguage(iface, word)) item_set_wstring(word, kBreakKey, kBreakMarked);
    }
}

}  // namespace nlpda
