// SPDX-License-Identifier: Apache-2.0
// The say-as reader: a text read as the type a request names. Threads and
// ownership as every reader (numbers/reading.h).
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Reads text into out by type, compared byte for byte:
// - "cardinal": SayAsCardinal splits the text (decimal separator, default
//   ","; group separator, default "."; either may be null); then the sign
//   word ("plus", "min") as a word of its own, the integer part as a
//   cardinal, and "komma" and the fraction part: each of its leading zeros
//   "nul", then the digits after them as a cardinal ("3,05" reads "tre
//   komma nul fem", "3,00" "tre komma nul nul"). A split error
//   is passed on with the output untouched; a work string that cannot be
//   made gives kNoWorkString with the output as it was.
// - "ordinal": ReadOrdinal. "digits": ReadDigits.
// - "characters": empties out, then every character (all of its UTF-8 bytes)
//   on its own, a digit as its word, each followed by a blank; blanks, tabs,
//   line feeds and carriage returns write nothing; the final blank goes.
// Any other type writes nothing and gives 0. kInvalidArgument for a null or
// empty text or type or a null output. In the cardinal and character
// readings the first append of this reader's own that fails ends the
// reading with its result, and out keeps what was written before it.
int ReadSayAs(const char *text, CStr out, const char *type, const char *decimal_separator, const char *group_separator);

}  // namespace nlpda
