// SPDX-License-Identifier: Apache-2.0
// Counting the run of leading characters of a wide text that pass a test.
#pragma once

#include <cstdint>

namespace nlpda {

// The longest run a segmentation step reports: its results are 32-bit signed,
// so a longer stretch is reported in pieces of this length.
inline constexpr int32_t kMaxRunLength = INT32_MAX;

// The count of leading characters of text that accepts() takes, stopping at
// the first it refuses, at the terminator or at kMaxRunLength.
template <typename Accepts>
int32_t CountLeading(const char16_t *text, Accepts accepts) {
    int32_t n = 0;
    while (n < kMaxRunLength && text[n] != 0 && accepts(text[n])) ++n;
    return n;
}

}  // namespace nlpda
