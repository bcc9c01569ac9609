/*
 * Classifies one character by asking the interface's sets directly, without the class table.
 */
#include "segment/char_class.h"

#include "lang/danish_letters.h"
#include "segment/span_in_set.h"

namespace nlpda {

bool HasKnownClass(const LangInterface *iface, char16_t c) {
    // A Danish letter is settled before iface is read.
    return IsDanishLetter(c) || InSet(iface->digit_chars, c) || InSet(iface->punct_chars, c) ||
           InSet(iface->currency_chars, c) || InSet(iface->space_chars, c);
}

}  // namespace nlpda
