// SPDX-License-Identifier: Apache-2.0
// The phone table: every symbol of the lexicon's phone alphabet with the IPA
// name the utterance tree carries for it. Constant; the only way a symbol
// becomes a phone (see LookupPhone).
#pragma once

#include <cstddef>
#include <cstdint>

#include "pron/phone_marks.h"

namespace nlpda {

// Units of a row's inline IPA name, terminator and zero padding included.
inline constexpr size_t kPhoneIpaUnits = 4;

// One row: the symbol as a pronunciation writes it, and the phone's IPA name
// held in the row itself, zero-terminated and zero-padded.
struct PhoneRow {
    const char *symbol;
    char16_t ipa[kPhoneIpaUnits];
};

// Rows before the terminating row.
inline constexpr size_t kPhoneRowCount = 49;

// Silence, 15 short vowels, 19 consonants, 13 long vowels, the stød symbol,
// then the terminating row (null symbol, empty name).
inline constexpr PhoneRow PhoneTable[kPhoneRowCount + 1] = {
    {"SIL", {0x0023}},
    {"i", {0x0069}},
    {"e", {0x0065}},
    {"E", {0x025B}},
    {"a", {0x00E6}},
    {"A", {0x0251}},
    {"y", {0x0079}},
    {"q", {0x00F8}},
    {"Q", {0x0153}},
    {"x", {0x0276}},
    {"u", {0x0075}},
    {"o", {0x006F}},
    {"c", {0x0254}},
    {"O", {0x0252}},
    {"C", {0x028C}},
    {"@", {0x0259}},
    {"b", {0x0062, 0x0325}},
    {"d", {0x0064, 0x0325}},
    {"g", {0x0067, 0x030A}},
    {"v", {0x028B}},
    {"f", {0x0066}},
    {"s", {0x0073}},
    {"S", {0x0255}},
    {"m", {0x006D}},
    {"n", {0x006E}},
    {"l", {0x006C}},
    {"j", {0x006A}},
    {"r", {0x0281}},
    {"h", {0x0068}},
    {"p", {0x0070, 0x02B0}},
    {"t", {0x02A6}},
    {"k", {0x006B, 0x02B0}},
    {"w", {0x0077}},
    {"D", {0x00F0}},
    {"N", {0x014B}},
    {"i:", {0x0069, kLengthMark}},
    {"e:", {0x0065, kLengthMark}},
    {"E:", {0x025B, kLengthMark}},
    {"a:", {0x00E6, kLengthMark}},
    {"A:", {0x0251, kLengthMark}},
    {"y:", {0x0079, kLengthMark}},
    {"q:", {0x00F8, kLengthMark}},
    {"Q:", {0x0153, kLengthMark}},
    {"x:", {0x0276, kLengthMark}},
    {"u:", {0x0075, kLengthMark}},
    {"o:", {0x006F, kLengthMark}},
    {"c:", {0x0254, kLengthMark}},
    {"O:", {0x0252, kLengthMark}},
    {"!", {kStodMark}},
    {nullptr, {}},
};

// True when the two symbols are the same bytes, terminator included.
constexpr bool SameSymbol(const char *a, const char *b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// The index of PhoneTable by a symbol's first byte. A text can only equal a
// symbol that begins with the text's own first byte, so trying the rows of
// that byte, in table order, finds the same first match as a scan of the
// whole table (the empty text, byte 0, has no rows).

constexpr size_t RowsStartingWith(unsigned char byte) {
    size_t rows = 0;
    for (size_t i = 0; i < kPhoneRowCount; ++i)
        if (static_cast<unsigned char>(PhoneTable[i].symbol[0]) == byte) ++rows;
    return rows;
}

constexpr size_t MostRowsOfOneFirstByte() {
    size_t most = 0;
    for (size_t byte = 0; byte < kByteValues; ++byte) {
        const size_t rows = RowsStartingWith(static_cast<unsigned char>(byte));
        if (rows > most) most = rows;
    }
    return most;
}

// "i" and "i:", "S" and "SIL": two rows at most share a first byte.
inline constexpr size_t kMaxRowsPerFirstByte = MostRowsOfOneFirstByte();

// Row numbers are kept in a byte.
static_assert(kPhoneRowCount <= 0xFF);

// The rows whose symbol begins with one byte, in table order.
struct PhoneRowsOfByte {
    uint8_t count;
    uint8_t rows[kMaxRowsPerFirstByte];
};

struct PhoneFirstByteIndex {
    PhoneRowsOfByte of_byte[kByteValues];
};

constexpr PhoneFirstByteIndex MakePhoneFirstByteIndex() {
    PhoneFirstByteIndex index{};
    for (size_t i = 0; i < kPhoneRowCount; ++i) {
        PhoneRowsOfByte &slot = index.of_byte[static_cast<unsigned char>(PhoneTable[i].symbol[0])];
        slot.rows[slot.count] = static_cast<uint8_t>(i);
        ++slot.count;
    }
    return index;
}

inline constexpr PhoneFirstByteIndex PhoneIndexByFirstByte = MakePhoneFirstByteIndex();

// The row number that stands for "no row": the terminating row's.
inline constexpr size_t kNoPhoneRow = kPhoneRowCount;

// A row number by a symbol's first byte, for the symbols of one kind: a
// field of that kind can equal only the symbol of its own first byte
// (kNoPhoneRow for a byte that starts no such symbol).
struct SymbolRowsByFirstByte {
    uint8_t of_byte[kByteValues];
};

constexpr SymbolRowsByFirstByte MakeSymbolRowsByFirstByte(bool (*is_of_kind)(const char *symbol)) {
    SymbolRowsByFirstByte rows{};
    for (uint8_t &row : rows.of_byte) row = static_cast<uint8_t>(kNoPhoneRow);
    for (size_t i = 0; i < kPhoneRowCount; ++i) {
        const char *symbol = PhoneTable[i].symbol;
        if (symbol[0] == '\0' || !is_of_kind(symbol)) continue;
        rows.of_byte[static_cast<unsigned char>(symbol[0])] = static_cast<uint8_t>(i);
    }
    return rows;
}

// The byte that follows a vowel symbol to make it long ("a:").
inline constexpr char kLongVowelByte = ':';

constexpr bool IsOneByteSymbol(const char *symbol) { return symbol[1] == '\0'; }
constexpr bool IsLongVowelSymbol(const char *symbol) { return symbol[1] == kLongVowelByte && symbol[2] == '\0'; }

// Most fields are one byte long once their tone digit is off.
inline constexpr SymbolRowsByFirstByte PhoneRowsOfOneByte = MakeSymbolRowsByFirstByte(IsOneByteSymbol);

// Nearly every field that is not one symbol byte is a long vowel: a symbol
// byte and the length byte.
inline constexpr SymbolRowsByFirstByte PhoneRowsOfLongVowel = MakeSymbolRowsByFirstByte(IsLongVowelSymbol);

namespace phone_table_checks {

// Every name is one or two units long, so the row always holds its terminator.
constexpr bool NamesFitTheirRows() {
    for (size_t i = 0; i < kPhoneRowCount; ++i) {
        const char16_t *ipa = PhoneTable[i].ipa;
        if (ipa[0] == 0 || ipa[2] != 0 || ipa[3] != 0) return false;
    }
    return true;
}

// No two rows share a symbol, so the first match is the only one.
constexpr bool SymbolsAreDistinct() {
    for (size_t i = 0; i < kPhoneRowCount; ++i)
        for (size_t j = i + 1; j < kPhoneRowCount; ++j)
            if (SameSymbol(PhoneTable[i].symbol, PhoneTable[j].symbol)) return false;
    return true;
}

constexpr bool EndRowIsEmpty() {
    const PhoneRow &end = PhoneTable[kPhoneRowCount];
    for (char16_t unit : end.ipa)
        if (unit != 0) return false;
    return end.symbol == nullptr;
}

// Every row stands in the index under its first byte, once.
constexpr bool IndexHoldsEveryRowOnce() {
    size_t listed = 0;
    for (const PhoneRowsOfByte &slot : PhoneIndexByFirstByte.of_byte) listed += slot.count;
    if (listed != kPhoneRowCount) return false;
    for (size_t i = 0; i < kPhoneRowCount; ++i) {
        const PhoneRowsOfByte &slot =
            PhoneIndexByFirstByte.of_byte[static_cast<unsigned char>(PhoneTable[i].symbol[0])];
        bool found = false;
        for (size_t k = 0; k < slot.count; ++k) found = found || slot.rows[k] == i;
        if (!found) return false;
    }
    return true;
}

static_assert(NamesFitTheirRows());
static_assert(IndexHoldsEveryRowOnce());
static_assert(SymbolsAreDistinct());
static_assert(EndRowIsEmpty());

}  // namespace phone_table_checks

}  // namespace nlpda
