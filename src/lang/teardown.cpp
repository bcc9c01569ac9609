// SPDX-License-Identifier: Apache-2.0
#include "lang/teardown.h"

#include <nuv_utils.h>

namespace nlpda {

namespace {

// The table holds NLPDA_MAX_INTERFACES entries whatever interface_count says,
// and an empty entry or one without a Release slot is passed over. The count
// is read again after every release.
void ReleaseInterfaces(Lang *lang) {
    for (int32_t i = 0; i < lang->interface_count && i < NLPDA_MAX_INTERFACES; ++i) {
        LangInterface *iface = lang->interfaces[i];
        if (iface != nullptr && iface->Release != nullptr) iface->Release(iface);
    }
}

void DestroyHandles(Lang *lang) {
    if (lang->dictionary != nullptr) NLPDIC_Destroy(lang->dictionary);
    if (lang->replacer != nullptr) HReplacer_delete(lang->replacer);
    if (lang->converter != nullptr) HConverter_delete(lang->converter);
}

}  // namespace

int32_t Destroy(Lang *lang) {
    if (lang == nullptr) return 0;
    ReleaseInterfaces(lang);
    DestroyHandles(lang);
    nuv_free(lang);
    return 0;
}

int32_t Release(LangInterface *iface) {
    if (iface == nullptr) return 0;
    nuv_free(iface);
    return 0;
}

}  // namespace nlpda
