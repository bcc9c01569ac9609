/*
 * Scans a pronunciation by measuring every field, with no short-field shortcuts.
 */
#include "pron/field_scan.h"

namespace nlpda {

void ScanPronunciationFieldByField(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    // Each pass takes at least one byte, so the scan always moves on.
    for (const char *at = field_scan::SkipSeparators(pron); *at != '\0'; at = field_scan::SkipSeparators(at))
        at = field_scan::InterpretWholeField(at, list, classes);
}

}  // namespace nlpda
