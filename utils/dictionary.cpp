// SPDX-License-Identifier: Apache-2.0
// The dictionary: a small record that keeps the host's opaque parameter.
#include "nuv_utils.h"

struct NuvDictionary {
    void *parameter;
};

extern "C" HNLPDIC NLPDIC_Create(void *parameter) {
    auto *dictionary = static_cast<NuvDictionary *>(nuv_safe_calloc(sizeof(NuvDictionary)));
    if (dictionary == nullptr) return nullptr;
    dictionary->parameter = parameter;
    return dictionary;
}

extern "C" void NLPDIC_Destroy(HNLPDIC dictionary) { nuv_free(dictionary); }

extern "C" void *NLPDIC_Parameter(HNLPDIC dictionary) {
    return dictionary == nullptr ? nullptr : dictionary->parameter;
}
