// One field of a pronunciation text: a stød mark, or a phone symbol with an
// optional tone digit. Defined here, inline, because the field reader calls
// it for every field of every word: as a call it cost about as much as the
// work it does.
#pragma once

#include <cstddef>
#include <cstdint>

#include <nuv_utils.h>

#include "pron/lookup_phone.h"
#include "pron/phone_classes.h"
#include "pron/phone_list.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

// Bytes of field text a phone field may have; a longer one is no phone.
inline constexpr size_t kMaxFieldBytes = 31;

// A field where it stands in the pronunciation text: its first byte and its
// length (at least 1; the bytes are not zero-terminated).
struct FieldView {
    const char *bytes;
    size_t length;
};

namespace phone_field {

inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The tone a trailing digit gives: its value for 1 and 2, none for the rest.
inline uint8_t ToneOfDigit(char digit) {
    const auto value = static_cast<uint8_t>(digit - '0');
    return value <= kHighestTone ? value : kNoTone;
}

// Takes a trailing digit off the field and returns the tone it gave.
inline uint8_t TakeToneDigit(FieldView &field) {
    if (field.length == 0 || !IsDecimalDigit(field.bytes[field.length - 1])) return kNoTone;
    --field.length;
    return ToneOfDigit(field.bytes[field.length]);
}

inline void MarkStodOnLastPhone(PhoneList &list) {
    if (list.count > 0) list.phones[list.count - 1].stod = 1;
}

inline void AddPhone(PhoneList &list, size_t row, uint8_t tone, PhoneClasses &classes) {
    const bool vowel = classes.IsVowel(row);
    if (vowel) {
        list.nuclei[list.nucleus_count] = static_cast<uint8_t>(list.count);
        ++list.nucleus_count;
    }
    list.phones[list.count] = Phone{.row = static_cast<uint8_t>(row), .tone = tone, .stod = 0, .vowel = vowel};
    ++list.count;
}

}  // namespace phone_field

// Records what a non-empty field means in list: a field that begins with "!"
// puts stød on the last phone; a field of at most 31 bytes whose symbol (its
// trailing digit removed) is in the phone table adds a phone with that tone,
// and a vowel (as classes tells) adds a nucleus. Anything else changes nothing, and so does
// every field from the first phone that finds the list full on.
inline void InterpretField(FieldView field, PhoneList &list, PhoneClasses &classes) {
    if (field.length == 0 || list.truncated) return;
    if (field.bytes[0] == kStodSymbol) {
        phone_field::MarkStodOnLastPhone(list);
        return;
    }
    if (field.length > kMaxFieldBytes) return;
    const uint8_t tone = phone_field::TakeToneDigit(field);
    const size_t row = LookupPhoneRow(field.bytes, field.length);
    if (row == kNoPhoneRow) return;
    if (IsFull(list)) {
        list.truncated = true;
        return;
    }
    phone_field::AddPhone(list, row, tone, classes);
}

}  // namespace nlpda
