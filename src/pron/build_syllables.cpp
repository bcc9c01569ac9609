#include "pron/build_syllables.h"

#include "pron/field_scan.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda {

Item BuildSyllables(const char *pron, Item word, SharedSyllableBuild &shared) {
    if (pron == nullptr || word == nullptr) return nullptr;
    PhoneList list;
    ScanPronunciation(pron, list, shared.classes);
    // Filled for the syllables found, and read no further.
    uint8_t ends[kMaxWordPhones];
    const size_t syllables = FindSyllableEnds(list, ends, shared.classes);
    return WriteSyllables(word, list, ends, syllables, shared.marking, shared.tags);
}

Item BuildSyllables(const char *pron, Item word, CodaMarking marking) {
    SharedSyllableBuild shared{marking, AskOutputTags(), PhoneClasses{}};
    return BuildSyllables(pron, word, shared);
}

}  // namespace nlpda
