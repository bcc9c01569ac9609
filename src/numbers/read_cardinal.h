// The cardinal reader (converter name "xn").
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Appends the digits of text (every other byte dropped) read as one Danish
// cardinal: "1234" reads "en tusind to hundrede en fire en tredive". More
// than 15 significant digits are read digit by digit. The output never ends
// in a blank that this reading wrote. 0, kInvalidArgument for a null or empty
// text or a null output, kNoWorkString (output unchanged) when the digits
// cannot be kept.
int ReadCardinal(const char *text, CStr out);

}  // namespace nlpda
