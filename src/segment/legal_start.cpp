#include "segment/legal_start.h"

#include "lang/danish_letters.h"
#include "segment/span_in_set.h"

namespace nlpda {

namespace {

// An opening mark starts a word only before a letter or a digit; a currency
// sign or a second opening mark after it does not.
bool StartsWordAfterOpeningMark(const LangInterface *iface, char16_t next) {
    if (next == 0) return false;
    if (IsDanishLetter(next)) return true;
    return InSet(iface->digit_chars, next);
}

}  // namespace

bool IsLegalStart(const LangInterface *iface, const char16_t *pos) {
    if (iface == nullptr || pos == nullptr) return false;
    const char16_t c = pos[0];
    if (c == 0) return false;
    if (IsDanishLetter(c)) return true;
    if (InSet(iface->currency_chars, c)) return true;
    if (InSet(iface->digit_chars, c)) return true;
    if (!InSet(iface->open_punct_chars, c)) return false;
    return StartsWordAfterOpeningMark(iface, pos[1]);
}

}  // namespace nlpda
