// From a phone symbol to its IPA name.
#pragma once

namespace nlpda {

// The IPA name (inside PhoneTable) of the first row whose symbol equals text
// byte for byte; null when no row holds the text (the empty text included).
const char16_t *LookupPhone(const char *text);

}  // namespace nlpda
