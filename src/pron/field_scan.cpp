#include "pron/field_scan.h"

#include <nuv_utils.h>

#include "pron/phone_field.h"
#include "pron/phone_marks.h"

namespace nlpda {

namespace {

// Keeps the first 31 bytes of a field and counts all of them.
void AppendToField(FieldText &field, char c) {
    if (field.length < kMaxFieldBytes) {
        field.text[field.length] = c;
        field.text[field.length + 1] = '\0';
    }
    ++field.length;
}

void EndField(FieldText &field, PhoneList &list) {
    if (field.length == 0) return;
    InterpretField(field, list);
    field = FieldText{};
}

}  // namespace

bool IsFieldSeparator(char c) { return kFieldSeparatorBytes.is_separator[static_cast<unsigned char>(c)]; }

void ScanPronunciation(const char *pron, PhoneList &list) {
    if (pron == nullptr) return;
    const size_t length = nuv_strlen(pron);
    FieldText field{};
    for (size_t i = 0; i < length; ++i) {
        if (IsFieldSeparator(pron[i])) {
            EndField(field, list);
        } else {
            AppendToField(field, pron[i]);
        }
    }
    EndField(field, list);
}

}  // namespace nlpda
