// The cardinal reading of a value below a thousand.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends a separating blank, the word of the hundreds digit 1..9 and a blank:
// the start of a hundreds reading, which "hundrede" or "hundredte" completes.
void AppendHundredsDigit(int hundreds, CStr out);

// Appends the reading of value 1..999 (any other value writes nothing):
// 345 reads "tre hundrede en fem en fyrre", 101 "en hundrede en en".
void ReadBelowThousand(int value, CStr out);

}  // namespace nlpda
