// SPDX-License-Identifier: Apache-2.0
// The ordinal reader (converter name "xord"). Threads and ownership as every
// reader (numbers/reading.h).
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends the digits of text read as a Danish ordinal: everything before the
// last group that is not 0 reads as a cardinal, and the ending comes from the
// ordinal words ("første", "en hundrede første", "tre tusinde"). Zero reads
// as the cardinal "nul"; more than 15 significant digits are read digit by
// digit. Results as ReadCardinal.
int ReadOrdinal(const char *text, CStr out);

}  // namespace nlpda
