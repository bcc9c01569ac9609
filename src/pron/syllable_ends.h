// Where each syllable of a word ends, from its nuclei and the sonority of the
// consonants between them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/phone_classes.h"
#include "pron/phone_list.h"

namespace nlpda {

// The last position of the syllable whose nucleus is at c when the next
// nucleus is at x (c < x). The next onset takes the longest run of
// consonants before x in which sonority never falls, but two consonants
// split one and one and at most four go to the onset. Always c <= end < x.
// Sonorities come from classes.
// Nuclei at most three apart (nearly every pair) have their answer here,
// inline, without a call or a sonority; the rest go out of line.
size_t SyllableEndAcrossConsonants(const PhoneList &list, size_t c, size_t x, PhoneClasses &classes);

inline size_t SyllableEnd(const PhoneList &list, size_t c, size_t x, PhoneClasses &classes) {
    const size_t d = x - c;
    if (d <= 2) return c;
    if (d == 3) return c + 1;
    return SyllableEndAcrossConsonants(list, c, x, classes);
}

// The last position of syllable m of list: a word has one syllable per
// nucleus, or one for a word without a vowel, each but the last ending by
// SyllableEnd between its nucleus and the next, the last at the list's last
// phone. m is below the nucleus count, or 0 for a word without a vowel, and
// the list holds phones.
inline size_t SyllableEndOf(const PhoneList &list, size_t m, PhoneClasses &classes) {
    if (m + 1 >= list.nucleus_count) return list.count - 1;
    return SyllableEnd(list, list.nuclei[m], list.nuclei[m + 1], classes);
}

}  // namespace nlpda
