// IPA classes of phone names: vowels, approximants, nasals and voicing, each
// decided by the first code unit of the name from the IPA chart.
#include <cstddef>

#include "nuv_utils.h"

namespace {

// The vowel letters of the IPA chart, close to open.
constexpr char16_t kVowels[] = {
    u'i', u'y', u'ɨ', u'ʉ', u'ɯ', u'u', u'ɪ', u'ʏ', u'ʊ', u'e', u'ø', u'ɘ', u'ɵ', u'ɤ',
    u'o', u'ə', u'ɛ', u'œ', u'ɜ', u'ɞ', u'ʌ', u'ɔ', u'æ', u'ɐ', u'a', u'ɶ', u'ɑ', u'ɒ',
};

// Central and lateral approximants.
constexpr char16_t kApproximants[] = {
    u'ʋ', u'ɹ', u'ɻ', u'j', u'ɰ', u'w', u'ɥ', u'l', u'ɭ', u'ʎ', u'ʟ',
};

constexpr char16_t kNasals[] = {u'm', u'ɱ', u'n', u'ɳ', u'ɲ', u'ŋ', u'ɴ'};

// Voiced plosives, fricatives, trills, taps and flaps (the sonorants of the
// tables above and the vowels count as voiced too).
constexpr char16_t kVoicedObstruentsAndRhotics[] = {
    u'b', u'd', u'ɖ', u'ɟ', u'ɡ', u'g', u'ɢ', u'β', u'v', u'ð', u'z', u'ʒ', u'ʐ', u'ʝ',
    u'ɣ', u'ʁ', u'ʕ', u'ɦ', u'r', u'ʀ', u'ɾ', u'ɽ', u'ɺ',
};

// Diacritics that mark a phone voiceless: ring below and ring above.
constexpr char16_t kRingBelow = u'\u0325';
constexpr char16_t kRingAbove = u'\u030A';

template <size_t N>
constexpr bool IsIn(const char16_t (&set)[N], char16_t unit) {
    for (char16_t member : set)
        if (member == unit) return true;
    return false;
}

bool HasDevoicingMark(const char16_t *name) {
    for (; *name != u'\0'; ++name)
        if (*name == kRingBelow || *name == kRingAbove) return true;
    return false;
}

bool IsVoicedUnit(char16_t unit) {
    return IsIn(kVowels, unit) || IsIn(kApproximants, unit) || IsIn(kNasals, unit) ||
           IsIn(kVoicedObstruentsAndRhotics, unit);
}

}  // namespace

extern "C" int IsIPAVowel(char16_t unit) { return IsIn(kVowels, unit) ? 1 : 0; }

extern "C" int IsIPAApproximant(char16_t unit) { return IsIn(kApproximants, unit) ? 1 : 0; }

extern "C" int IsIPANasal(char16_t unit) { return IsIn(kNasals, unit) ? 1 : 0; }

extern "C" int IsIPAVoiced(const char16_t *name) {
    if (name == nullptr) return 0;
    return IsVoicedUnit(name[0]) && !HasDevoicingMark(name) ? 1 : 0;
}
