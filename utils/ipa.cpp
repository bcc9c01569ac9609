// SPDX-License-Identifier: Apache-2.0
// IPA classes of phone names: vowels, approximants, nasals and voicing, each
// decided by the first code unit of the name from the IPA chart. The chart's
// letters are listed once below; a table made from them at compile time
// answers each question with one load.
#include <cstddef>
#include <cstdint>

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
    u'b', u'd', u'ɖ', u'ɟ', u'ɡ', u'g', u'ɢ', u'β', u'v', u'ð', u'z', u'ʒ',
    u'ʐ', u'ʝ', u'ɣ', u'ʁ', u'ʕ', u'ɦ', u'r', u'ʀ', u'ɾ', u'ɽ', u'ɺ',
};

// Diacritics that mark a phone voiceless: ring below and ring above.
constexpr char16_t kRingBelow = u'\u0325';
constexpr char16_t kRingAbove = u'\u030A';

// The classes of one code unit, as bits.
enum IpaClassBit : uint8_t {
    kVowelBit = 1U << 0,
    kApproximantBit = 1U << 1,
    kNasalBit = 1U << 2,
    kVoicedBit = 1U << 3,  // any of the four letter lists
};

template <size_t N>
constexpr char16_t HighestOf(const char16_t (&letters)[N]) {
    char16_t highest = 0;
    for (char16_t letter : letters)
        if (letter > highest) highest = letter;
    return highest;
}

constexpr char16_t Higher(char16_t a, char16_t b) { return a > b ? a : b; }

// The table covers every unit up to the highest letter of the lists (β,
// U+03B2); units above it belong to no class.
constexpr size_t kClassedUnits = size_t{Higher(Higher(HighestOf(kVowels), HighestOf(kApproximants)),
                                               Higher(HighestOf(kNasals), HighestOf(kVoicedObstruentsAndRhotics)))} +
                                 1;

struct IpaClassTable {
    uint8_t bits[kClassedUnits];
};

template <size_t N>
constexpr void MarkMembers(IpaClassTable &table, const char16_t (&letters)[N], uint8_t bit) {
    for (char16_t letter : letters) table.bits[letter] = static_cast<uint8_t>(table.bits[letter] | bit);
}

constexpr IpaClassTable MakeIpaClassTable() {
    IpaClassTable table{};
    MarkMembers(table, kVowels, kVowelBit | kVoicedBit);
    MarkMembers(table, kApproximants, kApproximantBit | kVoicedBit);
    MarkMembers(table, kNasals, kNasalBit | kVoicedBit);
    MarkMembers(table, kVoicedObstruentsAndRhotics, kVoicedBit);
    return table;
}

// The class bits of every unit the table covers, made from the lists above.
constexpr IpaClassTable kIpaClasses = MakeIpaClassTable();

constexpr bool HasClass(char16_t unit, uint8_t bit) {
    return unit < kClassedUnits && (kIpaClasses.bits[unit] & bit) != 0;
}

bool HasDevoicingMark(const char16_t *name) {
    for (; *name != u'\0'; ++name)
        if (*name == kRingBelow || *name == kRingAbove) return true;
    return false;
}

}  // namespace

extern "C" int IsIPAVowel(char16_t unit) { return HasClass(unit, kVowelBit) ? 1 : 0; }

extern "C" int IsIPAApproximant(char16_t unit) { return HasClass(unit, kApproximantBit) ? 1 : 0; }

extern "C" int IsIPANasal(char16_t unit) { return HasClass(unit, kNasalBit) ? 1 : 0; }

extern "C" int IsIPAVoiced(const char16_t *name) {
    if (name == nullptr) return 0;
    return HasClass(name[0], kVoicedBit) && !HasDevoicingMark(name) ? 1 : 0;
}
