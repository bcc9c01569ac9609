#include "pron/lookup_phone.h"

#include "pron/phone_table.h"

namespace nlpda {

// Only the rows that share the text's first byte can match; they are tried
// in table order, as a scan of the whole table would try them.
const char16_t *LookupPhone(const char *text) {
    if (text == nullptr) return nullptr;
    const PhoneRowsOfByte &candidates = PhoneIndexByFirstByte.of_byte[static_cast<unsigned char>(text[0])];
    for (size_t i = 0; i < candidates.count; ++i) {
        const PhoneRow &row = PhoneTable[candidates.rows[i]];
        if (SameSymbol(text, row.symbol)) return row.ipa;
    }
    return nullptr;
}

}  // namespace nlpda
