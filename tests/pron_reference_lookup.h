// SPDX-License-Identifier: Apache-2.0
// The symbol lookup by name, as the tests ask it: the IPA name of the row
// the module's row lookup finds.
#pragma once

#include <cstddef>
#include <cstring>

#include "pron/lookup_phone.h"
#include "pron/phone_table.h"

namespace nlpda_test {

// The IPA name (inside PhoneTable) of the row whose symbol is exactly the
// length bytes at bytes; null when no row holds them.
inline const char16_t *LookupPhoneSymbol(const char *bytes, size_t length) {
    const size_t row = nlpda::LookupPhoneRow(bytes, length);
    return row != nlpda::kNoPhoneRow ? nlpda::PhoneTable[row].ipa : nullptr;
}

// The same for a terminated text; null for a null text.
inline const char16_t *LookupPhone(const char *text) {
    if (text == nullptr) return nullptr;
    return LookupPhoneSymbol(text, std::strlen(text));
}

}  // namespace nlpda_test
