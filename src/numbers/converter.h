// SPDX-License-Identifier: Apache-2.0
// The module's number converter (DA_createConverter, declared in
// lang/nlp_da.h) and the one reader it carries that no other reading shares:
// the month reader. Threads and ownership as every reader
// (numbers/reading.h).
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends, after a separating blank, the name of the month whose number the
// text gives ("03" reads "marts"); a number outside 1..12 writes nothing.
// 0, or kInvalidArgument for a null or empty text or a null output.
int ReadMonth(const char *text, CStr out);

}  // namespace nlpda
