#include "pron/lookup_phone.h"

#include <nuv_utils.h>

#include "pron/phone_table.h"

namespace nlpda {

const char16_t *LookupPhone(const char *text) {
    if (text == nullptr) return nullptr;
    for (const PhoneRow *row = PhoneTable; row->symbol != nullptr; ++row)
        if (nuv_strcmp(text, row->symbol) == 0) return row->ipa;
    return nullptr;
}

}  // namespace nlpda
