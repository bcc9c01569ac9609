// The say-as reader: a text read as the type a request names.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Reads text into out by type: "cardinal" (ReadDecimal with the two
// separators, either may be null), "ordinal" (ReadOrdinal), "digits"
// (ReadDigits), "characters" (SpellCharacters, which empties out first). Any
// other type writes nothing and gives 0. kInvalidArgument for a null or empty
// text or type or a null output; otherwise the chosen reading's result.
int ReadSayAs(const char *text, CStr out, const char *type, const char *decimal_separator,
              const char *group_separator);

}  // namespace nlpda
