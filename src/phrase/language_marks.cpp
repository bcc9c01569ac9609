// Rule 3, language mark: the only rule that asks a word's language.
#include "host/module_language.h"
#include "host/tree.h"
#include "phrase/phrase_steps.h"

namespace nlpda {

void MarkLanguageOf(const ModuleLanguage &language, Item word) {
    if (language.Holds(word)) item_set_wstring(word, kBreakKey, kBreakMarked);
}

}  // namespace nlpda
