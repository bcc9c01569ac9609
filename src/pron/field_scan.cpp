#include "pron/field_scan.h"

#include <cstddef>
#include <cstdint>

#include "pron/phone_field.h"
#include "pron/phone_marks.h"
#include "pron/phone_table.h"

namespace nlpda {

namespace {

PronByte ClassOf(char c) { return kPronBytes.of[static_cast<unsigned char>(c)]; }

bool EndsField(char c) { return ClassOf(c) != PronByte::kField; }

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
constexpr ShortField kNotShort{0, kNoPhoneRow, kNoTone};

// A field that starts with a symbol byte and the length byte, alone or with
// a tone digit after them: a long vowel, read from the long-vowel table as
// InterpretField would find it. at[1] is the length byte, so at[2] is there
// to read, and at[3] when at[2] is a digit.
ShortField ReadLongVowelField(const char *at) {
    const size_t row = PhoneRowsOfLongVowel.of_byte[static_cast<unsigned char>(at[0])];
    if (row == kNoPhoneRow) return kNotShort;
    if (EndsField(at[2])) return ShortField{2, row, kNoTone};
    if (phone_field::IsDecimalDigit(at[2]) && EndsField(at[3])) return ShortField{3, row, phone_field::ToneOfDigit(at[2])};
    return kNotShort;
}

ShortField ReadShortField(const char *at, const PhoneList &list) {
    if (IsFull(list)) return kNotShort;
    if (at[1] == kLongVowelByte) return ReadLongVowelField(at);
    const size_t row = PhoneRowsOfOneByte.of_byte[static_cast<unsigned char>(at[0])];
    if (row == kNoPhoneRow) return kNotShort;
    if (EndsField(at[1])) return ShortField{1, row, kNoTone};
    if (phone_field::IsDecimalDigit(at[1]) && EndsField(at[2])) return ShortField{2, row, phone_field::ToneOfDigit(at[1])};
    return kNotShort;
}

// The byte after the field that starts at start.
const char *EndOfField(const char *start) {
    const char *at = start;
    do {
        ++at;
    } while (ClassOf(*at) == PronByte::kField);
    return at;
}

// Measures the field that starts at start and hands it to InterpretField;
// returns the byte after it.
const char *InterpretWholeField(const char *start, PhoneList &list, PhoneClasses &classes) {
    const char *at = EndOfField(start);
    InterpretField(FieldView{start, static_cast<size_t>(at - start)}, list, classes);
    return at;
}

// A field that begins with the stød symbol, as InterpretField reads it: it
// marks the last phone unless the list has been found full. About one field
// in six is a stød mark, so it is read here without the general way's tests.
const char *ReadStodMark(const char *start, PhoneList &list) {
    if (!list.truncated) phone_field::MarkStodOnLastPhone(list);
    return EndOfField(start);
}

// Reads the field that starts at at (not a separator, not the end) into
// list and returns the byte after it.
const char *ReadField(const char *at, PhoneList &list, PhoneClasses &classes) {
    if (at[0] == kStodSymbol) return ReadStodMark(at, list);
    if (const ShortField field = ReadShortField(at, list); field.length != 0) {
        phone_field::AddPhone(list, field.row, field.tone, classes);
        return at + field.length;
    }
    return InterpretWholeField(at, list, classes);
}

const char *SkipSeparators(const char *at) {
    while (ClassOf(*at) == PronByte::kSeparator) ++at;
    return at;
}

}  // namespace

// Each field is read where it stands in the text, so no byte is copied and
// the text is read once, up to its terminator. A field ends at a separator
// or the terminator, so once the terminator is ruled out the byte after a
// field is a separator and is passed without being looked up.
void ScanPronunciation(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    const char *at = SkipSeparators(pron);
    while (*at != '\0') {
        at = ReadField(at, list, classes);
        if (*at == '\0') return;
        at = SkipSeparators(at + 1);
    }
}

void ScanPronunciationFieldByField(const char *pron, PhoneList &list, PhoneClasses &classes) {
    if (pron == nullptr) return;
    for (const char *at = SkipSeparators(pron); *at != '\0'; at = SkipSeparators(at))
        at = InterpretWholeField(at, list, classes);
}

}  // namespace nlpda
