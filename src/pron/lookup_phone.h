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

// True when symbol is exactly the length bytes at bytes.
inline bool SymbolIs(const char *symbol, const char *bytes, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if (symbol[i] == '\0' || symbol[i] != bytes[i]) return false;
    return symbol[length] == '\0';
}

// The number of the row LookupPhoneSymbol finds, or kNoPhoneRow.
// Only the rows that share the text's first byte can match; they are tried
// in table order, as a scan of the whole table would try them. Defined here
// so that the field reader, which asks it for every phone, has it inline.
inline size_t LookupPhoneRow(const char *bytes, size_t length) {
    if (bytes == nullptr || length == 0) return kNoPhoneRow;
    const PhoneRowsOfByte &candidates = PhoneIndexByFirstByte.of_byte[static_cast<unsigned char>(bytes[0])];
    for (size_t i = 0; i < candidates.count; ++i)
        if (SymbolIs(PhoneTable[candidates.rows[i]].symbol, bytes, length)) return candidates.rows[i];
    return kNoPhoneRow;
}

}  // namespace nlpda
