// SPDX-License-Identifier: Apache-2.0
// Every name a table phone can be written with, made at compile time: the
// phone's IPA name, with ˀ after it for stød, and either of these with the
// coda mark put in as AddCodaMark puts it. The syllable output picks one
// instead of building the text for every phone it writes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/coda_marks.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

// A table name (at most two units), ˀ, the coda mark and the terminator.
inline constexpr size_t kNameFormUnits = kPhoneIpaUnits + 1;

// The forms by index: bit 0 for stød, bit 1 for the coda mark.
inline constexpr uint8_t kStodFormBit = 1;
inline constexpr uint8_t kCodaFormBit = 2;
inline constexpr size_t kNameFormCount = 4;

constexpr uint8_t NameFormOf(bool stod, bool coda) {
    return static_cast<uint8_t>((stod ? kStodFormBit : 0) | (coda ? kCodaFormBit : 0));
}

struct PhoneNameForms {
    char16_t form[kNameFormCount][kNameFormUnits];
};

// Units of a name before its terminator, at compile time.
constexpr size_t NameLength(const char16_t *text) {
    size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// The name with ˀ after it.
constexpr void WriteStodForm(const char16_t *name, char16_t (&text)[kNameFormUnits]) {
    const size_t units = NameLength(name);
    for (size_t i = 0; i < units; ++i) text[i] = name[i];
    text[units] = kStodMark;
}

// The coda mark put into name as AddCodaMark puts it.
constexpr void WriteCodaForm(const char16_t *name, char16_t (&text)[kNameFormUnits]) {
    InsertCodaMark(name, NameLength(name), text);
}

constexpr PhoneNameForms MakeNameForms(const char16_t *ipa) {
    PhoneNameForms forms{};
    for (size_t i = 0; ipa[i] != 0; ++i) forms.form[0][i] = ipa[i];
    WriteStodForm(ipa, forms.form[kStodFormBit]);
    WriteCodaForm(forms.form[0], forms.form[kCodaFormBit]);
    WriteCodaForm(forms.form[kStodFormBit], forms.form[kStodFormBit | kCodaFormBit]);
    return forms;
}

struct PhoneNameFormTable {
    PhoneNameForms of_row[kPhoneRowCount];
};

constexpr PhoneNameFormTable MakePhoneNameFormTable() {
    PhoneNameFormTable table{};
    for (size_t i = 0; i < kPhoneRowCount; ++i) table.of_row[i] = MakeNameForms(PhoneTable[i].ipa);
    return table;
}

inline constexpr PhoneNameFormTable PhoneNames = MakePhoneNameFormTable();

// Every form, both marks included, ends inside its row.
constexpr bool FormsEndInTheirRows() {
    for (const PhoneNameForms &forms : PhoneNames.of_row)
        for (const auto &form : forms.form)
            if (form[kNameFormUnits - 1] != 0) return false;
    return true;
}

// Every marked form holds the mark (InsertCodaMark leaves a form that does
// not fit empty).
constexpr bool MarkedFormsHoldTheMark() {
    for (const PhoneNameForms &forms : PhoneNames.of_row)
        for (size_t form = 0; form < kNameFormCount; ++form) {
            if ((form & kCodaFormBit) == 0) continue;
            bool found = false;
            for (const char16_t unit : forms.form[form]) found = found || unit == kCodaMark;
            if (!found) return false;
        }
    return true;
}

static_assert(FormsEndInTheirRows() && MarkedFormsHoldTheMark());

}  // namespace nlpda
