// SPDX-License-Identifier: Apache-2.0
// The teardown entries stored in the records: the Lang's Destroy slot and the
// interface's Release slot.
#pragma once

#include <cstdint>

#include "lang/lang.h"

namespace nlpda {

// Releases every interface in the table through its own Release slot, then
// destroys the dictionary, the replacer and the converter, and frees the
// record. Null does nothing. Always 0. Never calls the host.
int32_t Destroy(Lang *lang);

// Frees the interface record and nothing else: its handles are the Lang's.
// Null does nothing. Always 0.
int32_t Release(LangInterface *iface);

}  // namespace nlpda
