// SPDX-License-Identifier: Apache-2.0
// From a word's pronunciation text to its syllables and phones.
#pragma once

#include <nuv_utils.h>

#include "pron/coda_marking.h"
#include "pron/phone_classes.h"
#include "pron/syllable_output.h"

namespace nlpda {

// What a caller building many words keeps for all of them: the coda
// marking, the tag names and the phone classes, each asked once.
struct SharedSyllableBuild {
    CodaMarking marking;
    OutputTags tags;
    PhoneClasses classes;
};

// Reads pron (fields of phone symbols with tone digits and stød marks,
// separated by "-| \t\r\n"; never changed) and adds its syllables, with
// "tone", and their phones, with IPA "name", under word, with what shared
// holds. A word keeps at most 256 phones; a null text or word adds nothing.
// With kWhileBuilding the names carry the coda marks already (see
// WriteSyllablesOfList). Returns the last item written (see
// WriteSyllablesOfList), word when none was written, and null for a null
// text or word.
Item BuildSyllables(const char *pron, Item word, SharedSyllableBuild &shared);

}  // namespace nlpda
