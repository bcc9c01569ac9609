// SPDX-License-Identifier: Apache-2.0
// DA_GetToken: cuts one typed token off the front of a wide text.
#include "lang/danish_letters.h"
#include "lang/nlp_da.h"
#include "segment/char_class.h"
#include "segment/class_runs.h"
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
// digit and space runs count the leading members of those sets; the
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

// The general cut, over whichever kind of sets answers for the interface.
// Kept out of line so that the table cut below, flattened, does not take it
// in with the registers it needs (see CutTokenByTable).
[[gnu::noinline]] int32_t CutTokenBySets(const LangInterface *iface, const char16_t *text, TokenType *type) {
    return WithSegmentSets(iface, [text, type](const auto &sets) { return CutToken(sets, text, type); });
}

// The number of the classes a cut tells apart (digit, punctuation or
// currency, space, letter) that a table entry holds.
constexpr int CutClassesOf(uint8_t classes) {
    return ((classes & kDigitClass) != 0 ? 1 : 0) + ((classes & (kPunctClass | kCurrencyClass)) != 0 ? 1 : 0) +
           ((classes & kSpaceClass) != 0 ? 1 : 0) + ((classes & kLetterClass) != 0 ? 1 : 0);
}

constexpr bool CutClassesDisjoint() {
    for (uint32_t c = 0; c < kUnitCount; ++c)
        if (CutClassesOf(kUnitClasses.bits[c]) > 1) return false;
    return true;
}

// No character of the module's own sets stands in two of the classes a cut
// tells apart, so for them CutToken's order decides nothing and the table
// path may try the classes by how often they start a token in running text:
// letters, blanks, marks, digits.
static_assert(CutClassesDisjoint());

// CutToken over the module's own sets: the first character's table entry
// picks the class, and the run is counted from the table. A run of no known
// class is rare and left to the general cut. Without this way the module
// spent 2.6 times the instructions on cutting tokens: CutToken over OwnSets
// tries the classes in their fixed order, each with a run of its own.
// Flattened, so that each class's run is counted in place with its class as
// a constant; left to itself the compiler calls one shared copy of ClassRun,
// and cutting the bench corpus took a quarter more instructions.
[[gnu::flatten]] int32_t CutTokenByTable(const LangInterface *iface, const char16_t *text, TokenType *type) {
    const uint8_t classes = kUnitClasses.bits[text[0]];
    if ((classes & kLetterClass) != 0) {
        *type = TOKEN_LETTERS;
        return ClassRun(text, 1, kLetterClass);
    }
    if ((classes & kSpaceClass) != 0) {
        *type = TOKEN_SPACE;
        return ClassRun(text, 1, kSpaceClass);
    }
    if ((classes & (kPunctClass | kCurrencyClass)) != 0) {
        *type = TOKEN_PUNCT;
        return kPunctTokenLength;
    }
    if ((classes & kDigitClass) != 0) {
        *type = TOKEN_DIGITS;
        return ClassRun(text, 1, kDigitClass);
    }
    return CutTokenBySets(iface, text, type);
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_GetToken(LangInterface *iface, const char16_t *text, TokenType *type) {
    if (type == nullptr) return 0;
    if (iface == nullptr || text == nullptr) {
        *type = TOKEN_OTHER;
        return 0;
    }
    // Both cuts below write the type.
    if (nlpda::HoldsOwnSets(iface)) return nlpda::CutTokenByTable(iface, text, type);
    return nlpda::CutTokenBySets(iface, text, type);
}
