#include "pron/syllable_ends.h"

#include "pron/sonority.h"

namespace nlpda {

namespace {

// At most this many consonants go to the onset of the next syllable.
constexpr size_t kMaxOnsetConsonants = 4;

// True when the consonant at c+k is strictly more sonorous than the one after it.
bool FallsAfter(const PhoneList &list, size_t c, size_t k, PhoneClasses &classes) {
    return classes.Sonority(list.phones[c + k].row) > classes.Sonority(list.phones[c + k + 1].row);
}

}  // namespace

// Four or more positions apart: at least three consonants between the nuclei.
size_t SyllableEndAcrossConsonants(const PhoneList &list, size_t c, size_t x, PhoneClasses &classes) {
    const size_t d = x - c;
    // Consonant k (1-based) stands at c+k. The first fall from the right ends
    // the syllable; only the last four consonants may open the next one.
    const size_t lowest = d - 1 > kMaxOnsetConsonants ? d - 1 - kMaxOnsetConsonants : 0;
    for (size_t k = d - 2; k > lowest; --k)
        if (FallsAfter(list, c, k, classes)) return c + k;
    return c + lowest;
}

}  // namespace nlpda
