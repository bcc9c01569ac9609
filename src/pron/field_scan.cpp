// SPDX-License-Identifier: Apache-2.0
#include "pron/field_scan.h"

#include <cstdint>

#include "pron/lookup_phone.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

namespace {

PronByte ClassOf(char c) { return kPronBytes.of[static_cast<unsigned char>(c)]; }

const char *SkipSeparators(const char *at) {
    while (ClassOf(*at) == PronByte::kSeparator) ++at;
    return at;
}

// The byte after the field that starts at start.
const char *EndOfField(const char *start) {
    const char *at = start;
    while (ClassOf(*at) == PronByte::kField) ++at;
    return at;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The tone a trailing digit gives: its value for 1 and 2, none for the rest.
uint8_t ToneOfDigit(char digit) {
    const auto value = static_cast<uint8_t>(digit - '0');
    return value <= kHighestTone ? value : kNoTone;
}

// Takes a trailing digit off the field and returns the tone it gave.
uint8_t TakeToneDigit(FieldView &field) {
    if (field.length == 0 || !IsDecimalDigit(field.bytes[field.length - 1])) return kNoTone;
    --field.length;
    return ToneOfDigit(field.bytes[field.length]);
}

void MarkStodOnLastPhone(PhoneList &list) {
    if (list.count > 0) list.phones[list.count - 1].stod = 1;
}

void AddPhone(PhoneList &list, size_t row, uint8_t tone, PhoneClasses &classes) {
    const bool vowel = classes.IsVowel(row);
    if (vowel) {
        list.nuclei[list.nucleus_count] = static_cast<uint8_t>(list.count);
        ++list.nucleus_count;
    }
    list.phones[list.count] = Phone{.row = static_cast<uint8_t>(row), .tone = tone, .stod = 0, .vowel = vowel};
    ++list.count;
}

// The one way besides the general one: a field that is a one-byte phone
// symbol, alone or with a tone digit after it, as three fields in four are,
// is read from the byte table without being measured first; what it gives
// is what InterpretField gives for it. The stød symbol has a one-byte row of
// its own, after every phone's row, and is left to InterpretField.
constexpr size_t kStodRow = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(kStodSymbol)];
static_assert(kStodRow == kPhoneRowCount - 1 && kStodRow < kNoPhoneRow);

// Reads the field that starts at at (not a separator, not the end) into list
// and returns the byte after it. at[1] is there to read, and at[2] when
// at[1] is a digit.
const char *ReadField(const char *at, PhoneList &list, PhoneClasses &classes) {
    const size_t row = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(at[0])];
    if (row < kStodRow && !IsFull(list)) {
        if (ClassOf(at[1]) != PronByte::kField) {
            AddPhone(list, row, kNoTone, classes);
            return at + 1;
        }
        if (IsDecimalDigit(at[1]) && ClassOf(at[2]) != PronByte::kField) {
            AddPhone(list, row, ToneOfDigit(at[1]), classes);
            return at + 2;
        }
    }
    const char *end = EndOfField(at);
    InterpretField(FieldView{at, static_cast<size_t>(end - at)}, list, classes);
    return end;
}

}  // namespace

void InterpretField(FieldView field, PhoneList &list, PhoneClasses &classes) {
    if (field.length == 0 || list.truncated) return;
    if (field.bytes[0] == kStodSymbol) {
        MarkStodOnLastPhone(list);
        return;
    }
    if (field.length > kMaxFieldBytes) return;
    const uint8_t tone = TakeToneDigit(field);
    const size_t row = LookupPhoneRow(field.bytes, field.length);
    if (row == kNoPhoneRow) return;
    if (IsFull(list)) {
        list.truncated = true;
        return;
    }
    AddPhone(list, row, tone, classes);
}

void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    for (const char *at = SkipSeparators(pron); *at != '\0'; at = SkipSeparators(at)) at = ReadField(at, list, classes);
}

}  // namespace nlpda
