// The classes the segmentation steps know: Danish letters and the interface's
// digit, punctuation, currency and whitespace sets.
#pragma once

#include "lang/lang.h"

namespace nlpda {

// True when c is a Danish letter or stands in digit_chars, punct_chars,
// currency_chars or space_chars of the interface. The terminator, lone
// surrogates and every other character have no known class.
bool HasKnownClass(const LangInterface *iface, char16_t c);

}  // namespace nlpda
