// SPDX-License-Identifier: Apache-2.0
// Reading a pronunciation text: its fields, each a stød mark or a phone
// symbol with an optional tone digit, into the word's phone list.
#pragma once

#include <cstddef>

#include "pron/phone_classes.h"
#include "pron/phone_list.h"

namespace nlpda {

// Bytes of field text a phone field may have; a longer one is no phone.
inline constexpr size_t kMaxFieldBytes = 31;

// A field where it stands in the pronunciation text: its first byte and its
// length (the bytes are not zero-terminated).
struct FieldView {
    const char *bytes;
    size_t length;
};

// Records what a field means in list: a field that begins with "!" puts stød
// on the last phone; a field of at most 31 bytes whose symbol (its trailing
// digit removed) is in the phone table adds a phone with that tone, and a
// vowel (as classes tells) adds a nucleus. Anything else changes nothing, an
// empty field included, and so does every field from the first phone that
// finds the list full on.
void InterpretField(FieldView field, PhoneList &list, PhoneClasses &classes);

// Reads every field of pron (fields are runs of bytes that are not
// separators) into list, in order, as InterpretField reads each. A null pron
// reads nothing.
void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes);

}  // namespace nlpda
