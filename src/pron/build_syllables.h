// From a word's pronunciation text to its syllables and phones.
#pragma once

#include <cstddef>
#include <cstdint>

#include <nuv_utils.h>

#include "pron/coda_marking.h"
#include "pron/field_scan.h"
#include "pron/phone_classes.h"
#include "pron/phone_list.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"

namespace nlpda {

// Reads pron (fields of phone symbols with tone digits and stød marks,
// separated by "-| \t\r\n"; never changed) and adds its syllables, with
// "tone", and their phones, with IPA "name", under word. A word keeps at most
// 256 phones; a null text or word adds nothing. With kWhileBuilding the
// names carry the coda marks already (see WriteSyllablesOfList).
// Returns the last item added (the deepest last descendant of word), word
// when none was added, and null for a null text or word.
Item BuildSyllables(const char *pron, Item word, CodaMarking marking = CodaMarking::kAfterAllWords);

// What a caller building many words keeps for all of them: the coda
// marking, the tag names and the phone classes, each asked once.
struct SharedSyllableBuild {
    CodaMarking marking;
    OutputTags tags;
    PhoneClasses classes;
};

// The same, with what shared holds. Defined here and always inline so that
// the word walk, which calls it for every word, has it and the field scan in
// its own body and spares a call frame per word (left to itself, the
// compiler keeps this one out of line once the scan is inside it).
[[gnu::always_inline]] inline Item BuildSyllables(const char *pron, Item word, SharedSyllableBuild &shared) {
    if (pron == nullptr || word == nullptr) return nullptr;
    PhoneList list;
    ScanPronunciation(pron, list, shared.classes);
    return WriteSyllablesOfList(word, list, shared.classes, shared.marking, shared.tags);
}

}  // namespace nlpda
