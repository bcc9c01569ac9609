#include "pron/field_scan.h"

#include "pron/phone_field.h"
#include "pron/phone_marks.h"

namespace nlpda {

namespace {

PronByte ClassOf(char c) { return kPronBytes.of[static_cast<unsigned char>(c)]; }

}  // namespace


// Each field is read where it stands in the text, so no byte is copied and
// the text is read once, up to its terminator.
void ScanPronunciation(const char *pron, PhoneList &list) {
    if (pron == nullptr) return;
    const char *at = pron;
    for (;;) {
        while (ClassOf(*at) == PronByte::kSeparator) ++at;
        if (*at == '\0') return;
        const char *start = at;
        do {
            ++at;
        } while (ClassOf(*at) == PronByte::kField);
        InterpretField(FieldView{start, static_cast<size_t>(at - start)}, list);
    }
}

}  // namespace nlpda
