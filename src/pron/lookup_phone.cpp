/*
 * Both lookups share LookupPhoneRow and return a pointer into the constant table.
 */
#include "pron/lookup_phone.h"

#include <nuv_utils.h>

#include "pron/phone_table.h"

namespace nlpda {

const char16_t *LookupPhone(const char *text) {
    if (text == nullptr) return nullptr;
    return LookupPhoneSymbol(text, nuv_strlen(text));
}

const char16_t *LookupPhoneSymbol(const char *bytes, size_t length) {
    const size_t row = LookupPhoneRow(bytes, length);
    // kNoPhoneRow indexes the terminating row, so without this test a miss would give an empty
    // name.
    return row != kNoPhoneRow ? PhoneTable[row].ipa : nullptr;
}

}  // namespace nlpda
