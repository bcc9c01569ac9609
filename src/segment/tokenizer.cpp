// DA_GetToken: cuts one typed token off the front of a wide text.
#include "lang/danish_letters.h"
#include "lang/nlp_da.h"
#include "segment/char_class.h"
#include "segment/leading_run.h"

namespace nlpda {

namespace {

// Every punctuation mark and currency sign is a token of its own.
constexpr int32_t kPunctTokenLength = 1;

// Only the first character is asked: spanning a whole run of marks to learn
// whether it is empty would make a walk over a long run quadratic.
template <typename Sets>
bool StartsWithPunctOrCurrency(const Sets &sets, const char16_t *text) {
    return sets.Punct(text[0]) || sets.Currency(text[0]);
}

int32_t LetterRun(const char16_t *text) {
    return CountLeading(text, [](char16_t c) { return IsDanishLetter(c); });
}

// The classes are tried in a fixed order, the first that matches wins. The
// digit and space runs count what SpanInSet counts over those sets; the
// last run holds the characters of no known class (none for an empty text).
template <typename Sets>
int32_t CutToken(const Sets &sets, const char16_t *text, TokenType *type) {
    if (const int32_t n = CountLeading(text, [&sets](char16_t c) { return sets.Digit(c); }); n > 0) {
        *type = TOKEN_DIGITS;
        return n;
    }
    if (StartsWithPunctOrCurrency(sets, text)) {
        *type = TOKEN_PUNCT;
        return kPunctTokenLength;
    }
    if (const int32_t n = CountLeading(text, [&sets](char16_t c) { return sets.Space(c); }); n > 0) {
        *type = TOKEN_SPACE;
        return n;
    }
    if (const int32_t n = LetterRun(text); n > 0) {
        *type = TOKEN_LETTERS;
        return n;
    }
    *type = TOKEN_OTHER;
    return CountLeading(text, [&sets](char16_t c) { return !sets.Known(c); });
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_GetToken(LangInterface *iface, const char16_t *text, TokenType *type) {
    if (type == nullptr) return 0;
    *type = TOKEN_OTHER;
    if (iface == nullptr || text == nullptr) return 0;
    return nlpda::WithSegmentSets(iface, [text, type](const auto &sets) { return nlpda::CutToken(sets, text, type); });
}
