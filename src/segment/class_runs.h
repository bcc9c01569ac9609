// SPDX-License-Identifier: Apache-2.0
// Runs of characters counted from the unit class table alone, for the
// module's own sets. Segmentation is called by the host for every chunk and
// token: one table entry per character answers it without asking each set in
// turn.
#pragma once

#include <cstdint>

#include "segment/leading_run.h"
#include "segment/unit_classes.h"

namespace nlpda {

// True when c's table entry holds one of bits. The terminator is of no class.
inline bool InClass(char16_t c, uint8_t bits) { return (kUnitClasses.bits[c] & bits) != 0; }

// The count of leading characters of text from from on that are in one of
// the classes bits, stopping at the first that is not or at kMaxRunLength,
// one character at a time.
inline int32_t ClassTail(const char16_t *text, int32_t from, uint8_t bits) {
    int32_t n = from;
    while (n < kMaxRunLength && InClass(text[n], bits)) ++n;
    return n;
}

// Characters a run takes between two tests of the length bound.
inline constexpr int32_t kRunStride = 8;

// ClassTail with the bound tested once per kRunStride characters: runs are
// counted for every token and chunk, and the bound is never near. With
// ClassTail alone the legal-length scan of the bench corpus took 48% more
// instructions and the tokenizer 12% more.
inline int32_t ClassRun(const char16_t *text, int32_t from, uint8_t bits) {
    int32_t n = from;
    for (; n <= kMaxRunLength - kRunStride; n += kRunStride) {
        if (!InClass(text[n], bits)) return n;
        if (!InClass(text[n + 1], bits)) return n + 1;
        if (!InClass(text[n + 2], bits)) return n + 2;
        if (!InClass(text[n + 3], bits)) return n + 3;
        if (!InClass(text[n + 4], bits)) return n + 4;
        if (!InClass(text[n + 5], bits)) return n + 5;
        if (!InClass(text[n + 6], bits)) return n + 6;
        if (!InClass(text[n + 7], bits)) return n + 7;
    }
    return ClassTail(text, n, bits);
}

// The count of leading characters of text that OwnSets::Known takes.
inline int32_t OwnKnownRun(const char16_t *text) { return ClassRun(text, 0, kKnownClasses); }

}  // namespace nlpda
