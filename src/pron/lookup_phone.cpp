// SPDX-License-Identifier: Apache-2.0
#include "pron/lookup_phone.h"

#include "pron/phone_table.h"

namespace nlpda {

namespace {

// True when symbol is exactly the length bytes at bytes.
bool SymbolIs(const char *symbol, const char *bytes, size_t length) {
    // Without the zero test, a zero byte in the text would match the symbol's terminator and the
    // loop would read on past it.
    for (size_t i = 0; i < length; ++i)
        if (symbol[i] == '\0' || symbol[i] != bytes[i]) return false;
    // Rejects a longer symbol, as when the text "i" meets "i:".
    return symbol[length] == '\0';
}

}  // namespace

size_t LookupPhoneRow(const char *bytes, size_t length) {
    if (bytes == nullptr || length == 0) return kNoPhoneRow;
    // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
    const PhoneRowsOfByte &candidates = PhoneIndexByFirstByte.of_byte[static_cast<unsigned char>(bytes[0])];
    for (size_t i = 0; i < candidates.count; ++i)
        if (SymbolIs(PhoneTable[candidates.rows[i]].symbol, bytes, length)) return candidates.rows[i];
    return kNoPhoneRow;
}

}  // namespace nlpda
