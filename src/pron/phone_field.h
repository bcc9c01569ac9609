// One field of a pronunciation text: a stød mark, or a phone symbol with an
// optional tone digit.
#pragma once

#include <cstddef>

#include "pron/phone_list.h"

namespace nlpda {

// Bytes of field text a phone field may have; a longer one is no phone.
inline constexpr size_t kMaxFieldBytes = 31;

// A field as the scan collects it: its first bytes, zero-terminated, and the
// count of every byte it had, kept or not.
struct FieldText {
    char text[kMaxFieldBytes + 1];
    size_t length;
};

// Records what a non-empty field means in list: a field that begins with "!"
// puts stød on the last phone; a field of at most 31 bytes whose symbol (its
// trailing digit removed) is in the phone table adds a phone with that tone,
// and a vowel adds a nucleus. Anything else changes nothing, and so does
// every field from the first phone that finds the list full on. The field
// text may be changed.
void InterpretField(FieldText &field, PhoneList &list);

}  // namespace nlpda
