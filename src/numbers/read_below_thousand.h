// The cardinal reading of a value below a thousand.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends the reading of value 1..999 (any other value writes nothing):
// 345 reads "tre hundrede en fem en fyrre", 101 "en hundrede en en".
void ReadBelowThousand(int value, CStr out);

}  // namespace nlpda
