// Rule 3, language mark: the only rule that asks a word's language.
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

void MarkLanguageOf(const LangInterface *iface, Item word) {
    if (InModuleLanguage(iface, word)) item_set_wstring(word, kBreakKey, kBreakMarked);
}

}  // namespace nlpda
