// The say-as type "cardinal": a signed number with an optional fraction.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Splits text with SayAsCardinal (decimal separator, default ","; group
// separator, default "."), then appends the sign word ("plus", "min") with
// no blank before it, the integer part as a cardinal, and " komma " and the
// fraction part as a cardinal. 0; kNoWorkString when a work string cannot be
// made (the output is then unchanged); SayAsCardinal's own error, with the
// output untouched; or the result of the first failing append.
int ReadDecimal(const char *text, CStr out, const char *decimal_separator,
                const char *group_separator);

}  // namespace nlpda
