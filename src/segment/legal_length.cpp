// SPDX-License-Identifier: Apache-2.0
// DA_GetLegalLen: how much of the text in front of the host the module claims.
#include "lang/nlp_da.h"
#include "segment/char_class.h"
#include "segment/class_runs.h"
#include "segment/leading_run.h"
#include "segment/legal_start.h"

namespace nlpda {

namespace {

// The leading characters of a known class, up to the first one of none.
template <typename Sets>
int32_t KnownRun(const Sets &sets, const char16_t *text) {
    return CountLeading(text, [&sets](char16_t c) { return sets.Known(c); });
}

// A chunk runs over every character of most texts: for the module's own sets
// the table counts it.
int32_t KnownRun(const OwnSets &, const char16_t *text) { return OwnKnownRun(text); }

// The chunk from a word start: every character of a known class up to the
// first one of none. One trailing opening mark is given back, never more, and
// never when it is the only character.
template <typename Sets>
int32_t ClaimedLength(const Sets &sets, const char16_t *text) {
    const int32_t n = KnownRun(sets, text);
    if (n >= 2 && sets.OpenPunct(text[n - 1])) return n - 1;
    return n;
}

// The stretch before the next word start, or up to the end of the text. The
// first character is known not to start a word.
template <typename Sets>
int32_t UnclaimedLength(const Sets &sets, const char16_t *text) {
    int32_t m = 1;
    while (m < kMaxRunLength && text[m] != 0 && !IsLegalStartIn(sets, text + m)) ++m;
    return m;
}

template <typename Sets>
int32_t LegalLength(const Sets &sets, const char16_t *text) {
    if (IsLegalStartIn(sets, text)) return ClaimedLength(sets, text);
    return -UnclaimedLength(sets, text);
}

}  // namespace

}  // namespace nlpda

extern "C" NLPDA_EXPORT int32_t DA_GetLegalLen(LangInterface *iface, const char16_t *text) {
    if (iface == nullptr || text == nullptr || text[0] == 0) return 0;
    return nlpda::WithSegmentSets(iface, [text](const auto &sets) { return nlpda::LegalLength(sets, text); });
}
