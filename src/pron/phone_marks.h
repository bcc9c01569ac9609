// The marks and constant texts that the pronunciation steps build or rewrite
// IPA names with, named once so that every step speaks the same vocabulary.
#pragma once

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

// kFieldSeparators by byte value: true for its members, so that the field
// scan asks one table entry per byte. The terminator is no member.
struct FieldSeparatorTable {
    bool is_separator[256];
};

constexpr FieldSeparatorTable MakeFieldSeparatorTable() {
    FieldSeparatorTable table{};
    for (const char *c = kFieldSeparators; *c != '\0'; ++c) table.is_separator[static_cast<unsigned char>(*c)] = true;
    return table;
}

inline constexpr FieldSeparatorTable kFieldSeparatorBytes = MakeFieldSeparatorTable();

}  // namespace nlpda
