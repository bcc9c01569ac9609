// Where a chunk of text the module claims may begin.
#pragma once

#include "lang/lang.h"

namespace nlpda {

// True when the character at pos starts a word: a Danish letter, a currency
// sign, a digit, or an opening mark followed by a letter or a digit. False at
// the terminator, and for a null interface or position.
bool IsLegalStart(const LangInterface *iface, const char16_t *pos);

}  // namespace nlpda
