// SPDX-License-Identifier: Apache-2.0
// The marks and constant texts that the pronunciation steps build or rewrite
// IPA names with, named once so that every step speaks the same vocabulary.
#pragma once

#include <cstddef>

namespace nlpda {

// IPA name of silence; sorted with the vowels on the sonority scale.
inline constexpr char16_t kSilenceName[] = u"#";

// Stød (ˀ): appended to a phone that carries it, and found as the second unit
// of a sonorant's name when the coda mark goes in.
inline constexpr char16_t kStodMark = 0x02C0;

// Length mark (ː): second unit of every long vowel name.
inline constexpr char16_t kLengthMark = 0x02D0;

// Coda mark (combining left angle above) for sonorants after a vowel.
inline constexpr char16_t kCodaMark = 0x031A;

// A pronunciation field that begins with this byte is a stød mark.
inline constexpr char kStodSymbol = '!';

// "tone" of a syllable none of whose phones carries tone 1 or 2.
inline constexpr char16_t kDefaultTone[] = u"0";

// Bytes that separate the fields of a pronunciation text.
inline constexpr char kFieldSeparators[] = "-| \t\r\n";

// Every byte of a pronunciation text by what it does to the field scan: it
// belongs to a field, separates two, or (the terminator) ends the text.
enum class PronByte : unsigned char { kField, kSeparator, kEnd };

// The values a byte of a pronunciation or symbol text can take.
inline constexpr size_t kByteValues = 256;

struct PronByteTable {
    PronByte of[kByteValues];
};

constexpr PronByteTable MakePronByteTable() {
    PronByteTable table{};
    for (const char *c = kFieldSeparators; *c != '\0'; ++c)
        table.of[static_cast<unsigned char>(*c)] = PronByte::kSeparator;
    table.of[0] = PronByte::kEnd;
    return table;
}

// One table entry per byte answers the scan's two questions at once.
inline constexpr PronByteTable kPronBytes = MakePronByteTable();

static_assert(kPronBytes.of[static_cast<unsigned char>('-')] == PronByte::kSeparator);
static_assert(kPronBytes.of[static_cast<unsigned char>('a')] == PronByte::kField);

}  // namespace nlpda
