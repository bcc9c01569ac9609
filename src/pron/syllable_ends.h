// SPDX-License-Identifier: Apache-2.0
// Where each syllable of a word ends, from its nuclei and the sonority of the
// consonants between them.
#pragma once

#include <cstddef>

#include "pron/phone_classes.h"
#include "pron/phone_list.h"

namespace nlpda {

// The last position of the syllable whose nucleus is at c when the next
// nucleus is at x (c < x). The next onset takes the longest run of
// consonants before x in which sonority never falls, but two consonants
// split one and one and at most four go to the onset. Always c <= end < x.
// Sonorities come from classes.
size_t SyllableEnd(const PhoneList &list, size_t c, size_t x, PhoneClasses &classes);

// The last position of syllable m of list: a word has one syllable per
// nucleus, or one for a word without a vowel, each but the last ending by
// SyllableEnd between its nucleus and the next, the last at the list's last
// phone. m is below the nucleus count, or 0 for a word without a vowel, and
// the list holds phones.
size_t SyllableEndOf(const PhoneList &list, size_t m, PhoneClasses &classes);

}  // namespace nlpda
