// One group of a number read with its power of a thousand.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends the reading of value 1..999 and a blank, then, when scale is
// 1..4, the cardinal scale word ("tusind", "milion", "milliard", "billion")
// and a blank.
void ReadScaledGroup(int value, int scale, CStr out);

}  // namespace nlpda
