// SPDX-License-Identifier: Apache-2.0
// IPA classes of a phone name's first unit, from the letters of the IPA chart.
#include <string_view>

#include "nuv_utils.h"

namespace {

constexpr std::u16string_view kVowels = u"iyɨʉɯuɪʏʊeøɘɵɤoəɛœɜɞʌɔæɐaɶɑɒ";
constexpr std::u16string_view kApproximants = u"ʋɹɻjɰwɥlɭʎʟ";
constexpr std::u16string_view kNasals = u"mɱnɳɲŋɴ";
// Voiced plosives, fricatives, trills, taps and flaps.
constexpr std::u16string_view kVoicedObstruents = u"bdɖɟɡgɢβvðzʒʐʝɣʁʕɦrʀɾɽɺ";
// Ring below and ring above mark a phone voiceless.
constexpr std::u16string_view kDevoicingMarks = u"\u0325\u030A";

bool In(std::u16string_view letters, char16_t unit) { return unit != 0 && letters.find(unit) != letters.npos; }

}  // namespace

extern "C" int IsIPAVowel(char16_t unit) { return In(kVowels, unit) ? 1 : 0; }

extern "C" int IsIPAApproximant(char16_t unit) { return In(kApproximants, unit) ? 1 : 0; }

extern "C" int IsIPANasal(char16_t unit) { return In(kNasals, unit) ? 1 : 0; }

extern "C" int IsIPAVoiced(const char16_t *name) {
    if (name == nullptr) return 0;
    const char16_t first = name[0];
    const bool voiced_letter =
        In(kVowels, first) || In(kApproximants, first) || In(kNasals, first) || In(kVoicedObstruents, first);
    return voiced_letter && std::u16string_view(name).find_first_of(kDevoicingMarks) == std::u16string_view::npos ? 1
                                                                                                                  : 0;
}
