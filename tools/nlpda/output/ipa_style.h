// SPDX-License-Identifier: GPL-3.0-or-later
// How a word's pronunciation is written as IPA text (--format ipa, and the
// "ipa" of a word in JSON): what separates its phones, and which marks it
// carries, so that a training pipeline chooses what it tokenises.
#pragma once

#include <span>
#include <string>

#include "output/spoken_units.h"

namespace nlpda_tool {

inline constexpr char kPrimaryStressMark[] = "ˈ";
inline constexpr char kSecondaryStressMark[] = "ˌ";
inline constexpr char kSyllableMark[] = ".";

struct IpaStyle {
    // Between the phones of a word, and between them and its marks; none
    // runs them together.
    std::string phone_separator;
    std::string word_separator = " ";  // between words, and before a break mark
    bool syllables = true;             // "." between syllables
    bool stress = true;                // ˈ before a syllable of tone 1, ˌ before one of tone 2

    // Whether the phones of a syllable must be told apart to write them.
    bool SeparatesPhones() const { return !phone_separator.empty(); }
};

// Appends the pronunciation of a word made of the syllables. When the style
// separates phones, each syllable's phone_ends say where its phones end
// (a syllable without them is one phone).
void AppendWordIpa(std::span<const Syllable> syllables, const IpaStyle &style, std::string *out);

}  // namespace nlpda_tool
