// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/phone_alphabet.h"

#include <nuv_utils.h>

#include <array>

#include "pron/phone_table.h"
#include "text/separated_fields.h"

namespace nlpda_tool {
namespace {

using nlpda::PhoneRow;

// A view of one char with no terminator after it, so the length has to be given.
constexpr std::string_view kStodField{&nlpda::kStodSymbol, 1};
constexpr std::string_view kFieldSeparators = nlpda::kFieldSeparators;

// A row's symbol and IPA name.
constexpr std::string_view SymbolOf(const PhoneRow &row) { return row.symbol; }
constexpr std::u16string_view IpaOf(const PhoneRow &row) { return row.ipa; }

// The number of the row that stands for no phone: the terminating row's.
constexpr std::size_t kNoPhone = nlpda::kPhoneRowCount;

// The number of the phone symbol's row, or kNoPhone: the stød symbol has a
// row but is no phone.
constexpr std::size_t FindPhoneRow(std::string_view symbol) {
    // Must come before the scan, which would otherwise find the stød symbol's row and report it as
    // a phone.
    if (symbol == kStodField) return kNoPhone;
    for (std::size_t i = 0; i < nlpda::kPhoneRowCount; ++i)
        if (SymbolOf(nlpda::PhoneTable[i]) == symbol) return i;
    return kNoPhone;
}

// The row of silence: the first, whose name is the pause mark.
constexpr std::size_t kSilenceRow = 0;

// The phone symbols of one character, by that character: most fields are one.
constexpr std::size_t kAsciiCount = 128;
// Filled at compile time by the same search, so that IsPhoneSymbol answers for one character with
// an index instead of a scan.
constexpr std::array<bool, kAsciiCount> kOneBytePhones = [] {
    std::array<bool, kAsciiCount> one_byte{};
    for (std::size_t c = 0; c < kAsciiCount; ++c) {
        const char symbol = static_cast<char>(c);
        one_byte[c] = FindPhoneRow(std::string_view(&symbol, 1)) != kNoPhone;
    }
    return one_byte;
}();

constexpr char kLowestTone = '0';
constexpr char kHighestTone = '2';

// The field without its tone digit, when it has one.
std::string_view WithoutTone(std::string_view field) {
    // The field must not be empty: back() has no character to read then.
    const char last = field.back();
    // One digit at most is cut: "a1" gives "a", "a12" gives "a1" and "a3" stays whole. A lone "1"
    // is kept, so the result is never empty.
    if (field.size() > 1 && last >= kLowestTone && last <= kHighestTone) field.remove_suffix(1);
    return field;
}

}  // namespace

bool IsPhoneSymbol(std::string_view symbol) {
    if (symbol.size() == 1) {
        // Where char is signed, a byte from 0x80 up would be negative; as unsigned it fails the
        // range check instead of indexing outside the array.
        const auto byte = static_cast<unsigned char>(symbol.front());
        return byte < kOneBytePhones.size() && kOneBytePhones[byte];
    }
    return FindPhoneRow(symbol) != kNoPhone;
}

// Goes from symbol to IPA name, looks for that name plus a length mark, and returns that row's
// symbol as a view of the table's text.
std::string_view LongFormOf(std::string_view vowel) {
    const std::size_t short_row = FindPhoneRow(vowel);
    if (short_row == kNoPhone) return {};
    const std::u16string_view short_name = IpaOf(nlpda::PhoneTable[short_row]);
    for (std::size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        const std::u16string_view name = IpaOf(nlpda::PhoneTable[i]);
        // The size test comes first, so back() has a unit to read and nothing but the mark can
        // follow the short name.
        if (name.size() == short_name.size() + 1 && name.starts_with(short_name) && name.back() == nlpda::kLengthMark)
            return SymbolOf(nlpda::PhoneTable[i]);
    }
    return {};
}

bool IsVowelSymbol(std::string_view symbol) {
    const std::size_t row = FindPhoneRow(symbol);
    // The kNoPhone test keeps the terminating row's name from being read. The first unit of the
    // name decides, so a length mark after it makes no difference.
    return row != kNoPhone && IsIPAVowel(nlpda::PhoneTable[row].ipa[0]) != 0;
}

bool IsSilenceSymbol(std::string_view symbol) { return FindPhoneRow(symbol) == kSilenceRow; }

std::string_view StodField() { return kStodField; }

// Takes the fields in order, carrying the phone count and the last phone's symbol, which a stød
// field is judged by. *why is written only on failure.
bool IsValidPronunciation(std::string_view text, std::string *why) {
    std::size_t phones = 0;
    std::string_view last_phone;
    const bool symbols_known = ForEachField(text, kFieldSeparators, [&](std::string_view field) {
        if (field == kStodField) {
            if (phones == 0) {
                *why = "stød mark \"!\" before any phone";
                return false;
            }
            if (IsSilenceSymbol(last_phone)) {
                *why = "stød mark \"!\" on silence";
                return false;
            }
            // Neither phones nor last_phone changes, so stød marks do not count towards the limit.
            return true;
        }
        const std::string_view symbol = WithoutTone(field);
        if (!IsPhoneSymbol(symbol)) {
            *why = "\"" + std::string(field) + "\" is no phone symbol (with an optional tone 0, 1 or 2)";
            return false;
        }
        // The symbol is shorter than the field only if a tone digit was cut off.
        if (symbol.size() < field.size() && !IsVowelSymbol(symbol)) {
            *why = "tone digit on \"" + std::string(symbol) + "\", which is no vowel";
            return false;
        }
        last_phone = symbol;
        ++phones;
        return true;
    });
    if (!symbols_known) return false;
    // Reached by a text without fields; one with stød marks alone has already failed above.
    if (phones == 0) {
        *why = "no phone";
        return false;
    }
    // Exactly 256 phones still pass, 257 do not.
    if (phones > kMaxPhonesPerWord) {
        *why = "more than " + std::to_string(kMaxPhonesPerWord) + " phones";
        return false;
    }
    return true;
}

}  // namespace nlpda_tool
