/*
 * Builds a single word's syllables with shared state that lasts for one call.
 */
#include "pron/build_syllables.h"

#include "pron/syllable_output.h"

namespace nlpda {

Item BuildSyllables(const char *pron, Item word, CodaMarking marking) {
    // Needs a name, as the overload takes shared by non-const reference.
    SharedSyllableBuild shared{marking, AskOutputTags(), PhoneClasses{}};
    return BuildSyllables(pron, word, shared);
}

}  // namespace nlpda
