// Cuts a pronunciation text into its fields. The field readers live in
// namespace field_scan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/phone_classes.h"
#include "pron/phone_field.h"
#include "pron/phone_list.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

namespace field_scan {

inline PronByte ClassOf(char c) { return kPronBytes.of[static_cast<unsigned char>(c)]; }

inline const char *SkipSeparators(const char *at) {
    while (ClassOf(*at) == PronByte::kSeparator) ++at;
    return at;
}

// The byte after the field that starts at start.
inline const char *EndOfField(const char *start) {
    const char *at = start;
    while (ClassOf(*at) == PronByte::kField) ++at;
    return at;
}

// The one way that is not the general one: a field that is a one-byte phone
// symbol, alone or with a tone digit after it, as three fields in four are.
// It is read from the byte table without being measured first; what it
// gives is what InterpretField gives for it. The stød symbol has a one-byte
// row of its own, after every phone's row, and is left to InterpretField.
inline constexpr size_t kStodRow = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(kStodSymbol)];
static_assert(kStodRow == kPhoneRowCount - 1 && kStodRow < kNoPhoneRow);

// Reads the field that starts at at (not a separator, not the end) into list
// and returns the byte after it. at[1] is there to read, and at[2] when
// at[1] is a digit.
inline const char *ReadField(const char *at, PhoneList &list, PhoneClasses &classes) {
    const size_t row = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(at[0])];
    if (row < kStodRow && !IsFull(list)) {
        if (ClassOf(at[1]) != PronByte::kField) {
            phone_field::AddPhone(list, row, kNoTone, classes);
            return at + 1;
        }
        if (phone_field::IsDecimalDigit(at[1]) && ClassOf(at[2]) != PronByte::kField) {
            phone_field::AddPhone(list, row, phone_field::ToneOfDigit(at[1]), classes);
            return at + 2;
        }
    }
    const char *end = EndOfField(at);
    InterpretField(FieldView{at, static_cast<size_t>(end - at)}, list, classes);
    return end;
}

}  // namespace field_scan

// Reads every field of pron (fields are runs of bytes that are not
// separators) into list, in order, asking classes which phones are vowels.
// Each field is read where it stands in the text, so no byte is copied.
// A null pron reads nothing.
[[gnu::always_inline]] inline void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    for (const char *at = field_scan::SkipSeparators(pron); *at != '\0'; at = field_scan::SkipSeparators(at))
        at = field_scan::ReadField(at, list, classes);
}

}  // namespace nlpda
