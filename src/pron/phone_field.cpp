/*
 * Applies one pronunciation field to the word's PhoneList, either marking the phone added last or
 * appending a new one. Fields must therefore arrive in text order.
 */
#include "pron/phone_field.h"

#include <nuv_utils.h>

#include "pron/lookup_phone.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The tone a trailing digit gives: its value for 1 and 2, none for the rest.
uint8_t ToneOfDigit(char digit) {
    const auto value = static_cast<uint8_t>(digit - '0');
    return value <= kHighestTone ? value : kNoTone;
}

// Takes a trailing digit off the field and returns the tone it gave.
uint8_t TakeToneDigit(FieldView &field) {
    if (field.length == 0 || !IsDecimalDigit(field.bytes[field.length - 1])) return kNoTone;
    // The digit goes even when it gives no tone: "a7" is looked up as "a" with tone 0, "a2" as "a"
    // with tone 2.
    --field.length;
    return ToneOfDigit(field.bytes[field.length]);
}

void MarkStodOnLastPhone(PhoneList &list) {
    if (list.count > 0) list.phones[list.count - 1].stod = 1;
}

void AddPhone(PhoneList &list, size_t row, uint8_t tone) {
    const char16_t *name = PhoneTable[row].ipa;
    const bool vowel = IsIPAVowel(name[0]) != 0;
    if (vowel) {
        // The caller has checked IsFull, so count is at most 255 and fits the byte.
        list.nuclei[list.nucleus_count] = static_cast<uint8_t>(list.count);
        ++list.nucleus_count;
    }
    list.phones[list.count] = Phone{static_cast<uint8_t>(row), tone, 0, vowel};
    ++list.count;
}

}  // namespace

void InterpretField(FieldView field, PhoneList &list) {
    if (field.length == 0 || list.truncated) return;
    if (field.bytes[0] == kStodSymbol) {
        MarkStodOnLastPhone(list);
        return;
    }
    if (field.length > kMaxFieldBytes) return;
    const uint8_t tone = TakeToneDigit(field);
    // A field that was only a digit is empty by now and finds no row.
    const size_t row = LookupPhoneRow(field.bytes, field.length);
    if (row == kNoPhoneRow) return;
    // Tested after the lookup, so an unknown symbol never sets truncated.
    if (IsFull(list)) {
        list.truncated = true;
        return;
    }
    AddPhone(list, row, tone);
}

}  // namespace nlpda
