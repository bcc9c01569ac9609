#include "pron/build_syllables.h"

#include "pron/field_scan.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda {

Item BuildSyllables(const char *pron, Item word, CodaMarking marking, PhoneClasses &classes) {
    if (pron == nullptr || word == nullptr) return nullptr;
    PhoneList list;
    ScanPronunciation(pron, list, classes);
    // Filled for the syllables found, and read no further.
    uint8_t ends[kMaxWordPhones];
    const size_t syllables = FindSyllableEnds(list, ends, classes);
    return WriteSyllables(word, list, ends, syllables, marking);
}

Item BuildSyllables(const char *pron, Item word, CodaMarking marking) {
    PhoneClasses classes;
    return BuildSyllables(pron, word, marking, classes);
}

}  // namespace nlpda
