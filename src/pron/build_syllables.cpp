#include "pron/build_syllables.h"

#include "pron/field_scan.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda {

Item BuildSyllables(const char *pron, Item word, CodaMarking marking) {
    if (pron == nullptr || word == nullptr) return nullptr;
    PhoneList list;
    ScanPronunciation(pron, list);
    // Filled for the syllables found, and read no further.
    uint8_t ends[kMaxWordPhones];
    const size_t syllables = FindSyllableEnds(list, ends);
    return WriteSyllables(word, list, ends, syllables, marking);
}

}  // namespace nlpda
