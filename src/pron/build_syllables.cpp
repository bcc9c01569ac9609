#include "pron/build_syllables.h"

#include "pron/field_scan.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda {

void BuildSyllables(const char *pron, Item word) {
    if (pron == nullptr || word == nullptr) return;
    PhoneList list;
    ScanPronunciation(pron, list);
    // Filled for the syllables found, and read no further.
    uint8_t ends[kMaxWordPhones];
    const size_t syllables = FindSyllableEnds(list, ends);
    WriteSyllables(word, list, ends, syllables);
}

}  // namespace nlpda
