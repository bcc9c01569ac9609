// SPDX-License-Identifier: Apache-2.0
// From a phone symbol to its row of the phone table.
#pragma once

#include <cstddef>

#include "pron/phone_table.h"

namespace nlpda {

// The number of the first row whose symbol is exactly the length bytes at
// bytes (a zero byte matches no symbol byte), or kNoPhoneRow when none is,
// the empty text included. Only the rows that share the text's first byte can
// match; they are tried in table order, as a scan of the whole table would
// try them.
size_t LookupPhoneRow(const char *bytes, size_t length);

}  // namespace nlpda
