// Cuts a pronunciation text into its fields. The field readers live in
// namespace field_scan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/phone_classes.h"
#include "pron/phone_field.h"
#include "pron/phone_list.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

// ScanPronunciation (below) with every field measured and handed to
// InterpretField: the way the scan takes for all but its short fields, kept
// whole so that the two can be compared.
void ScanPronunciationFieldByField(const char *pron, PhoneList &list, PhoneClasses &classes);

namespace field_scan {

inline PronByte ClassOf(char c) { return kPronBytes.of[static_cast<unsigned char>(c)]; }

inline bool EndsField(char c) { return ClassOf(c) != PronByte::kField; }

// The bytes a short field takes and the phone it gives.
struct ShortField {
    size_t length;  // 0 when the field is not short
    size_t row;
    uint8_t tone;
};

// Nearly every field of a lexicon text is one symbol byte or a long vowel,
// alone or with a tone digit after it. Such a field is recognised here from its bytes and
// the one-byte symbol table, without measuring it first; what it gives is
// what InterpretField gives for it. Any other field and every field once the
// list is full take the general way. Stød marks are read before this is
// asked (the stød symbol has a one-byte row of its own).
inline constexpr ShortField kNotShort{0, kNoPhoneRow, kNoTone};

// A field that starts with a symbol byte and the length byte, alone or with
// a tone digit after them: a long vowel, read from the long-vowel table as
// InterpretField would find it. at[1] is the length byte, so at[2] is there
// to read, and at[3] when at[2] is a digit.
inline ShortField ReadLongVowelField(const char *at) {
    const size_t row = PhoneRowsOfLongVowel.of_byte[static_cast<unsigned char>(at[0])];
    if (row == kNoPhoneRow) return kNotShort;
    if (EndsField(at[2])) return ShortField{2, row, kNoTone};
    if (phone_field::IsDecimalDigit(at[2]) && EndsField(at[3])) return ShortField{3, row, phone_field::ToneOfDigit(at[2])};
    return kNotShort;
}

inline ShortField ReadShortField(const char *at, const PhoneList &list) {
    if (IsFull(list)) return kNotShort;
    if (at[1] == kLongVowelByte) return ReadLongVowelField(at);
    const size_t row = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(at[0])];
    if (row == kNoPhoneRow) return kNotShort;
    if (EndsField(at[1])) return ShortField{1, row, kNoTone};
    if (phone_field::IsDecimalDigit(at[1]) && EndsField(at[2])) return ShortField{2, row, phone_field::ToneOfDigit(at[1])};
    return kNotShort;
}

// The byte after the field that starts at start.
inline const char *EndOfField(const char *start) {
    const char *at = start;
    do {
        ++at;
    } while (ClassOf(*at) == PronByte::kField);
    return at;
}

// Measures the field that starts at start and hands it to InterpretField;
// returns the byte after it.
inline const char *InterpretWholeField(const char *start, PhoneList &list, PhoneClasses &classes) {
    const char *at = EndOfField(start);
    InterpretField(FieldView{start, static_cast<size_t>(at - start)}, list, classes);
    return at;
}

// A field that begins with the stød symbol, as InterpretField reads it: it
// marks the last phone unless the list has been found full. About one field
// in six is a stød mark, so it is read here without the general way's tests.
inline const char *ReadStodMark(const char *start, PhoneList &list) {
    if (!list.truncated) phone_field::MarkStodOnLastPhone(list);
    return EndOfField(start);
}

// Reads the field that starts at at (not a separator, not the end) into
// list and returns the byte after it.
inline const char *ReadField(const char *at, PhoneList &list, PhoneClasses &classes) {
    if (at[0] == kStodSymbol) return ReadStodMark(at, list);
    if (const ShortField field = ReadShortField(at, list); field.length != 0) {
        phone_field::AddPhone(list, field.row, field.tone, classes);
        return at + field.length;
    }
    return InterpretWholeField(at, list, classes);
}

// The row numbers below the stød symbol's are those of phones: one compare
// tells a phone's one-byte symbol from the stød symbol and from a byte that
// starts no one-byte symbol.
inline constexpr size_t kStodRow = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(kStodSymbol)];
static_assert(kStodRow == kPhoneRowCount - 1 && kStodRow < kNoPhoneRow);

// A one-symbol field as ReadSymbolField read it: its length (0 when it was
// left to ReadField) and the class of the byte after it.
struct SymbolField {
    size_t length;
    PronByte next;
};

inline constexpr SymbolField kLeftToReadField{0, PronByte::kField};

// A field that is the one-byte symbol of the phone row, alone or with a tone
// digit after it, read as ReadField reads it: the phone, unless the list is
// full (then the general way records that). Any other field is left to
// ReadField. at[1] is there to read, and at[2] when at[1] is a digit.
inline SymbolField ReadSymbolField(const char *at, size_t row, PhoneList &list, PhoneClasses &classes) {
    const char second = at[1];
    const PronByte after_symbol = ClassOf(second);
    if (after_symbol != PronByte::kField) {
        if (IsFull(list)) return kLeftToReadField;
        phone_field::AddPhone(list, row, kNoTone, classes);
        return SymbolField{1, after_symbol};
    }
    if (!phone_field::IsDecimalDigit(second)) return kLeftToReadField;
    const PronByte after_digit = ClassOf(at[2]);
    if (after_digit == PronByte::kField || IsFull(list)) return kLeftToReadField;
    phone_field::AddPhone(list, row, phone_field::ToneOfDigit(second), classes);
    return SymbolField{2, after_digit};
}

inline const char *SkipSeparators(const char *at) {
    while (ClassOf(*at) == PronByte::kSeparator) ++at;
    return at;
}

}  // namespace field_scan

// Reads every field of pron (fields are runs of bytes that are not
// separators) into list, in order, asking classes which phones are vowels.
// A null pron reads nothing.
// Defined here, inline, so that the word walk, which scans every word, has
// the scan in its own body: as a call it saved and restored six registers
// per word, about a twentieth of what the scan itself does.
// Each field is read where it stands in the text, so no byte is copied and
// the text is read once, up to its terminator. Every byte's class is looked
// up once and carried to the next step: a one-symbol field (most fields of
// every text) looks at the byte after it anyway, and a stød mark is found
// from the same row lookup, so neither is measured or tested again.
[[gnu::always_inline]] inline void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    const char *at = pron;
    PronByte kind = field_scan::ClassOf(*at);
    for (;;) {
        if (kind == PronByte::kSeparator) {
            ++at;
            kind = field_scan::ClassOf(*at);
            continue;
        }
        if (kind == PronByte::kEnd) break;
        const size_t row = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(at[0])];
        if (row < field_scan::kStodRow) {
            if (const field_scan::SymbolField field = field_scan::ReadSymbolField(at, row, list, classes);
                field.length != 0) {
                // A separator after the field is passed here, where its class is at hand.
                at += field.length;
                if (field.next == PronByte::kEnd) break;
                ++at;
                kind = field_scan::ClassOf(*at);
                continue;
            }
        }
        at = row == field_scan::kStodRow ? field_scan::ReadStodMark(at, list) : field_scan::ReadField(at, list, classes);
        kind = field_scan::ClassOf(*at);
    }
}

}  // namespace nlpda
