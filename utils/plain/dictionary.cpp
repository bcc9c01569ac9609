// SPDX-License-Identifier: Apache-2.0
// The dictionary: keeps the host's opaque parameter.
#include "counted.h"
#include "nuv_utils.h"

struct NuvDictionary {
    void *parameter;
};

extern "C" HNLPDIC NLPDIC_Create(void *parameter) {
    try {
        return plain::New<NuvDictionary>(NuvDictionary{parameter});
    } catch (...) {
        return nullptr;
    }
}

// Releases only the holder; what the parameter points to stays with the host.
extern "C" void NLPDIC_Destroy(HNLPDIC dictionary) { plain::Delete(dictionary); }

extern "C" void *NLPDIC_Parameter(HNLPDIC dictionary) {
    // Null can mean a null dictionary or a stored null parameter; callers cannot tell which.
    return dictionary == nullptr ? nullptr : dictionary->parameter;
}
