// SPDX-License-Identifier: Apache-2.0
#include "pron/syllable_ends.h"

namespace nlpda {

namespace {

// At most this many consonants go to the onset of the next syllable.
constexpr size_t kMaxOnsetConsonants = 4;

// True when the consonant at c+k is strictly more sonorous than the one after it.
bool FallsAfter(const PhoneList &list, size_t c, size_t k, PhoneClasses &classes) {
    return classes.Sonority(list.phones[c + k].row) > classes.Sonority(list.phones[c + k + 1].row);
}

}  // namespace

size_t SyllableEnd(const PhoneList &list, size_t c, size_t x, PhoneClasses &classes) {
    const size_t d = x - c;
    // No consonant or one between the nuclei: it opens the next syllable.
    if (d <= 2) return c;
    // Two: one to each syllable, whatever their sonority.
    if (d == 3) return c + 1;
    // Consonant k (1-based) stands at c+k. The first fall from the right ends
    // the syllable; only the last four consonants may open the next one.
    const size_t lowest = d - 1 > kMaxOnsetConsonants ? d - 1 - kMaxOnsetConsonants : 0;
    for (size_t k = d - 2; k > lowest; --k)
        if (FallsAfter(list, c, k, classes)) return c + k;
    return c + lowest;
}

size_t SyllableEndOf(const PhoneList &list, size_t m, PhoneClasses &classes) {
    if (m + 1 >= list.nucleus_count) return list.count - 1;
    return SyllableEnd(list, list.nuclei[m], list.nuclei[m + 1], classes);
}

}  // namespace nlpda
