// SPDX-License-Identifier: Apache-2.0
#include "numbers/say_as.h"

#include <cstddef>

#include "numbers/cardinal.h"
#include "numbers/number_words.h"
#include "numbers/ordinal.h"
#include "numbers/reading.h"

namespace nlpda {

namespace {

constexpr char kCardinalType[] = "cardinal";
constexpr char kOrdinalType[] = "ordinal";
constexpr char kDigitsType[] = "digits";
constexpr char kCharactersType[] = "characters";

bool IsType(const char *type, const char *name) { return nuv_strcmp(type, name) == 0; }

// ---------------------------------------------------------------- cardinal

// A separating blank, then word, stopping at the first append that fails:
// a word of its own, never glued to the text before it, and never a blank
// at the start of the output.
int AppendWord(const char *word, CStr out) {
    const int result = AppendSeparatingBlank(out);
    return result == kReadOk ? CStrAppend(out, word) : result;
}

// "plus" for a leading "+", "min" for a leading "-", else nothing.
int AppendSignWord(const char *sign, CStr out) {
    const char *word = *sign == '+' ? kPlusWord : *sign == '-' ? kMinusWord : nullptr;
    return word == nullptr ? kReadOk : AppendWord(word, out);
}

// "komma" as a word of its own and a blank, stopping at the first that fails.
int AppendDecimalWord(CStr out) {
    const int result = AppendWord(kDecimalWord, out);
    return result == kReadOk ? CStrAppendC(out, kBlank) : result;
}

// A digit 1-9 ends the leading zeros of a fraction, the terminator the fraction.
constexpr bool EndsLeadingZeros(char c) { return c == '\0' || (IsAsciiDigit(c) && c != '0'); }

// The leading zeros of a fraction tell 3,05 from 3,5: each reads "nul" as a
// word of its own, and the digits after them, if any, read as one cardinal.
// Other bytes are dropped, as ReadCardinal drops them.
int ReadFraction(const char *fraction, CStr out) {
    const char *rest = fraction;
    for (; !EndsLeadingZeros(*rest); ++rest) {
        if (*rest != '0') continue;
        const int result = AppendWord(ZeroWord, out);
        if (result != kReadOk) return result;
    }
    return *rest == '\0' ? kReadOk : ReadCardinal(rest, out);
}

int ReadParts(CStr sign, CStr integer, CStr fraction, CStr out) {
    int result = AppendSignWord(CStrStr(sign), out);
    if (result != kReadOk) return result;
    if (CStrLength(integer) > 0) {
        result = ReadCardinal(CStrStr(integer), out);
        if (result != kReadOk) return result;
    }
    if (CStrLength(fraction) == 0) return kReadOk;
    result = AppendDecimalWord(out);
    if (result != kReadOk) return result;
    return ReadFraction(CStrStr(fraction), out);
}

int ReadDecimal(const char *text, CStr out, const char *decimal_separator, const char *group_separator) {
    WorkString sign;
    WorkString integer;
    WorkString fraction;
    if (!sign.made() || !integer.made() || !fraction.made()) return kNoWorkString;
    const int split = SayAsCardinal(text, decimal_separator ? decimal_separator : kDefaultDecimalSeparator,
                                    group_separator ? group_separator : kDefaultGroupSeparator, sign.get(),
                                    integer.get(), fraction.get());
    if (split != kReadOk) return split;
    const std::size_t start = CStrLength(out);
    const int result = ReadParts(sign.get(), integer.get(), fraction.get(), out);
    // A reading that lost a work string half-way leaves no part of itself.
    if (result == kNoWorkString) CStrErase(out, start);
    return result;
}

// ---------------------------------------------------------------- characters

constexpr std::size_t kMaxUtf8CharacterBytes = 4;

constexpr bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length a lead byte announces; 1 for ASCII and for bytes that cannot
// lead a sequence.
constexpr std::size_t AnnouncedLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The bytes of the UTF-8 character that starts at text (which is not at its
// terminator), so that spelling never parts the bytes of one character: a
// lead byte with the continuation bytes it announces that are present. A
// stray continuation byte, an invalid lead byte, or a lead byte cut short by
// the terminator or by another lead byte counts as a character of its own
// (with what continuations it has), so the result is
// 1..kMaxUtf8CharacterBytes and never reaches past the terminator.
std::size_t Utf8CharacterLength(const char *text) {
    const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[0]));
    std::size_t length = 1;
    while (length < announced && IsContinuationByte(static_cast<unsigned char>(text[length]))) ++length;
    return length;
}

constexpr bool IsPassedOverSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The digit word, or the character's own bytes, then a blank.
int AppendSpelledCharacter(const char *character, std::size_t length, CStr out) {
    int result = kReadOk;
    if (length == 1 && IsAsciiDigit(*character)) {
        result = CStrAppend(out, UnitWords[DigitValue(*character)]);
    } else {
        char bytes[kMaxUtf8CharacterBytes + 1] = {};
        for (std::size_t i = 0; i < length && i < kMaxUtf8CharacterBytes; ++i) bytes[i] = character[i];
        result = CStrAppend(out, bytes);
    }
    return result != kReadOk ? result : CStrAppendC(out, kBlank);
}

int SpellCharacters(const char *text, CStr out) {
    CStrErase(out, 0);
    for (const char *p = text; *p != '\0';) {
        const std::size_t length = Utf8CharacterLength(p);
        if (length != 1 || !IsPassedOverSpace(*p)) {
            const int result = AppendSpelledCharacter(p, length, out);
            if (result != kReadOk) return result;
        }
        p += length;
    }
    RemoveOwnFinalBlank(out, 0);
    return kReadOk;
}

}  // namespace

int ReadSayAs(const char *text, CStr out, const char *type, const char *decimal_separator,
              const char *group_separator) {
    if (IsNullOrEmpty(text) || out == nullptr || IsNullOrEmpty(type)) return kInvalidArgument;
    if (IsType(type, kCardinalType)) return ReadDecimal(text, out, decimal_separator, group_separator);
    if (IsType(type, kOrdinalType)) return ReadOrdinal(text, out);
    if (IsType(type, kDigitsType)) return ReadDigits(text, out);
    if (IsType(type, kCharactersType)) return SpellCharacters(text, out);
    return kReadOk;
}

}  // namespace nlpda
