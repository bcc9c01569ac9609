// Runs of characters counted from the Latin-1 class table alone, for the
// module's own sets. Segmentation is called by the host for every chunk and
// token, and almost all its characters are Latin-1: one table entry per
// character answers them without asking each set in turn.
#pragma once

#include <cstdint>

#include "lang/charsets.h"
#include "lang/danish_letters.h"
#include "segment/char_class.h"
#include "segment/latin1_classes.h"
#include "segment/leading_run.h"

namespace nlpda {

// True when no member of set lies past Latin-1.
constexpr bool AllLatin1(const char16_t *set) {
    for (; *set != 0; ++set)
        if (*set >= kLatin1End) return false;
    return true;
}

// True when no Danish letter lies past Latin-1.
constexpr bool LettersAllLatin1() {
    for (char32_t c = kLatin1End; c <= 0xFFFF; ++c)
        if (IsDanishLetter(static_cast<char16_t>(c))) return false;
    return true;
}

// The digit, space and letter classes have no member past Latin-1, so the
// table alone answers their runs; a character past Latin-1 ends such a run.
static_assert(AllLatin1(kDigitChars) && AllLatin1(kSpaceChars) && LettersAllLatin1());

// True when c is Latin-1 and its table entry holds one of bits. The
// terminator is of no class.
inline bool InLatin1Class(char16_t c, uint8_t bits) {
    static_assert(kLatin1Classes.bits[0] == 0);
    return c < kLatin1End && (kLatin1Classes.bits[c] & bits) != 0;
}

// The count of leading characters of text from from on that are in one of
// the classes bits, stopping at the first that is not, at the first past
// Latin-1 or at kMaxRunLength, one character at a time.
inline int32_t Latin1ClassTail(const char16_t *text, int32_t from, uint8_t bits) {
    int32_t n = from;
    while (n < kMaxRunLength && InLatin1Class(text[n], bits)) ++n;
    return n;
}

// Characters a run takes between two tests of the length bound.
inline constexpr int32_t kRunStride = 4;

// Latin1ClassTail with the bound tested once per kRunStride characters: runs
// are counted for every token and chunk, and the bound is never near.
inline int32_t Latin1ClassRun(const char16_t *text, int32_t from, uint8_t bits) {
    int32_t n = from;
    for (; n <= kMaxRunLength - kRunStride; n += kRunStride) {
        if (!InLatin1Class(text[n], bits)) return n;
        if (!InLatin1Class(text[n + 1], bits)) return n + 1;
        if (!InLatin1Class(text[n + 2], bits)) return n + 2;
        if (!InLatin1Class(text[n + 3], bits)) return n + 3;
    }
    return Latin1ClassTail(text, n, bits);
}

// The rest of a run of OwnSets::Known from n on, where the table met a
// character past Latin-1. Rare in Danish text and kept out of line, so that
// the table run before it saves no registers for the sets' calls.
[[gnu::noinline]] inline int32_t OwnKnownRunFrom(const char16_t *text, int32_t n) {
    const OwnSets sets;
    while (n < kMaxRunLength && text[n] >= kLatin1End && sets.Known(text[n]))
        n = Latin1ClassRun(text, n + 1, kKnownClasses);
    return n;
}

// The count of leading characters of text that OwnSets::Known takes: Latin-1
// ones by the table, the rare others by the sets' text. The unit at the end
// of a run is always there to read: the run's last unit was no terminator.
inline int32_t OwnKnownRun(const char16_t *text) {
    const int32_t n = Latin1ClassRun(text, 0, kKnownClasses);
    if (text[n] < kLatin1End) return n;
    return OwnKnownRunFrom(text, n);
}

}  // namespace nlpda
