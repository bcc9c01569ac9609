// DA_GetToken: cuts one typed token off the front of a wide text.
#include "lang/danish_letters.h"
#include "lang/nlp_da.h"
#include "segment/char_class.h"
#include "segment/leading_run.h"
#include "segment/span_in_set.h"

namespace nlpda {

namespace {

// Every punctuation mark and currency sign is a token of its own.
constexpr int32_t kPunctTokenLength = 1;

// Only the first character is asked: spanning a whole run of marks to learn
// whether it is empty would make a walk over a long run quadratic.
bool StartsWithPunctOrCurrency(const LangInterface *iface, const char16_t *text) {
    return InSet(iface->punct_chars, text[0]) || InSet(iface->currency_chars, text[0]);
}

int32_t LetterRun(const char16_t *text) {
    return CountLeading(text, [](char16_t c) { return IsDanishLetter(c); });
}

// A run of characters of no known class; 0 for an empty text.
int32_t UnclassedRun(const LangInterface *iface, const char16_t *text) {
    return CountLeading(text, [iface](char16_t c) { return !HasKnownClass(iface, c); });
}

// The classes are tried in a fixed order, the first that matches wins.
int32_t CutToken(const LangInterface *iface, const char16_t *text, TokenType *type) {
    if (const int32_t n = SpanInSet(text, iface->digit_chars); n > 0) {
        *type = TOKEN_DIGITS;
        return n;
    }
    if (StartsWithPunctOrCurrency(iface, text)) {
        *type = TOKEN_PUNCT;
        return kPunctTokenLength;
    }
    if (const int32_t n = SpanInSet(text, iface->space_chars); n > 0) {
        *type = TOKEN_SPACE;
        return n;
    }
    if (const int32_t n = LetterRun(text); n > 0) {
        *type = TOKEN_LETTERS;
        return n;
    }
    *type = TOKEN_OTHER;
    return UnclassedRun(iface, text);
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_GetToken(LangInterface *iface, const char16_t *text, TokenType *type) {
    if (type == nullptr) return 0;
    *type = TOKEN_OTHER;
    if (iface == nullptr || text == nullptr) return 0;
    return nlpda::CutToken(iface, text, type);
}
