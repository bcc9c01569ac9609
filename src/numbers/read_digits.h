// The digit-by-digit reader (converter name "xnd").
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends every digit of text as a word of its own, each after a separating
// blank; other bytes write nothing. 0, or kInvalidArgument for a null or
// empty text or a null output.
int ReadDigits(const char *text, CStr out);

}  // namespace nlpda
