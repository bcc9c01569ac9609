// The say-as type "characters": every character read on its own.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

// Empties out, then appends for each character of text (null holds none) a digit
// word for a digit, or the character itself (all of its UTF-8 bytes), each
// followed by a blank; blanks, tabs, line feeds and carriage returns write
// nothing. The final blank is dropped. 0, or the result of the first append
// that fails (out then keeps what was written before it).
int SpellCharacters(const char *text, CStr out);

}  // namespace nlpda
