// SPDX-License-Identifier: Apache-2.0
#include "pron/build_syllables.h"

#include "pron/field_scan.h"
#include "pron/phone_list.h"

namespace nlpda {

Item BuildSyllables(const char *pron, Item word, SharedSyllableBuild &shared) {
    if (pron == nullptr || word == nullptr) return nullptr;
    PhoneList list;
    // A field beginning with the stød symbol alters the phone listed before it, so the whole text
    // is scanned before any item is written.
    ScanPronunciation(pron, list, shared.classes);
    return WriteSyllablesOfList(word, list, shared.classes, shared.marking, shared.tags);
}

}  // namespace nlpda
