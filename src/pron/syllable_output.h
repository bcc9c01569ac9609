// SPDX-License-Identifier: Apache-2.0
// Writes the syllables and phones of one word into the utterance tree.
#pragma once

#include <nuv_utils.h>

#include "pron/coda_marking.h"
#include "pron/phone_classes.h"
#include "pron/phone_list.h"

namespace nlpda {

// The two tag names the output writes.
struct OutputTags {
    const char16_t *syllable;
    const char16_t *phone;
};

// The tag names as the library gives them now.
OutputTags AskOutputTags();

// Adds, after word's existing daughters, one syllable item per syllable of
// list (one per nucleus, or one for a word without a vowel; where each ends
// is SyllableEndOf, sonorities from classes) with one phone item per phone,
// named in IPA with ˀ on a stød phone, and gives each syllable the last
// nonzero tone of its phones as "tone" ("0" when none). An item the tree
// cannot make, or make and tag, is left out with everything under it (one
// it made stays untagged and empty, see AddTaggedDaughter); the rest is
// still written.
// With CodaMarking::kWhileBuilding the names come out as the coda pass would
// leave them (see MarkCodaSonorants): each sonorant after the syllable's
// vowel is named with the coda mark at once.
// Each end is found as its syllable opens, so no array of ends is filled and
// read again. Returns the last item written, which is the deepest last
// descendant of word unless an item was left out after it, or word itself
// when none was written.
// A list's syllable ends are ascending, each at or after its syllable's
// first phone, the last one at the list's last phone: so each syllable runs
// from the phone after the one before it up to its own end, and the last one
// closes the list.
Item WriteSyllablesOfList(Item word, const PhoneList &list, PhoneClasses &classes, CodaMarking marking,
                          const OutputTags &tags);

}  // namespace nlpda
