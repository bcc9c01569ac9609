// The steps the cardinal and ordinal readers share: check the arguments,
// keep the text's digits in a work string, pass over leading zeros, read
// zero as "nul" and an over-long number digit by digit, and hand the
// significant digits, split into groups, to the reader's own group step.
#pragma once

#include <nuv_utils.h>

#include "numbers/split_groups.h"

namespace nlpda {

// Reads 1..kMaxGroups groups (the first not 0) into out.
using GroupReader = void (*)(const GroupList &groups, int count, CStr out);

// 0 on success (a text without digits writes nothing), kInvalidArgument for
// a null or empty text or a null output, kNoWorkString when the digits
// cannot be kept (the output is then unchanged).
int ReadNumber(const char *text, CStr out, GroupReader read_groups);

}  // namespace nlpda
