// From a phone symbol to its IPA name.
#pragma once

#include <cstddef>

#include "pron/phone_table.h"

namespace nlpda {

// The IPA name (inside PhoneTable) of the first row whose symbol equals text
// byte for byte; null when no row holds the text (the empty text included).
const char16_t *LookupPhone(const char *text);

// The same for a text given by its first byte and length, as it stands inside
// a longer one: the symbol must be exactly those length bytes. A zero byte
// matches no symbol byte.
const char16_t *LookupPhoneSymbol(const char *bytes, size_t length);

// The number of the row LookupPhoneSymbol finds, or kNoPhoneRow. Only the
// rows that share the text's first byte can match; they are tried in table
// order, as a scan of the whole table would try them.
size_t LookupPhoneRow(const char *bytes, size_t length);

}  // namespace nlpda
