#include "lexicon/phone_alphabet.h"

#include <algorithm>

namespace nlpda_tool {
namespace {

constexpr std::size_t kAsciiCount = 128;

// The phone symbols of one character, by that character: most fields are one.
constexpr std::array<bool, kAsciiCount> kSingleSymbols = [] {
    std::array<bool, kAsciiCount> single{};
    for (const std::string_view symbol : kPhoneSymbols)
        if (symbol.size() == 1) single[static_cast<unsigned char>(symbol.front())] = true;
    return single;
}();

constexpr char kLowestTone = '0';
constexpr char kHighestTone = '2';

// Calls visit on each field of the text in order; stops and returns false
// as soon as visit does.
template <typename Visit>
bool EachField(std::string_view text, Visit &&visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(kFieldSeparators, at);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(kFieldSeparators, begin);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(begin, end - begin))) return false;
        at = end;
    }
    return true;
}

// The field without its tone digit, when it has one.
std::string_view WithoutTone(std::string_view field) {
    const char last = field.back();
    if (field.size() > 1 && last >= kLowestTone && last <= kHighestTone) field.remove_suffix(1);
    return field;
}

}  // namespace

bool IsPhoneSymbol(std::string_view symbol) {
    if (symbol.size() == 1) {
        const auto byte = static_cast<unsigned char>(symbol.front());
        return byte < kSingleSymbols.size() && kSingleSymbols[byte];
    }
    return std::find(kPhoneSymbols.begin(), kPhoneSymbols.end(), symbol) != kPhoneSymbols.end();
}

bool IsVowelSymbol(std::string_view symbol) {
    return std::find(kVowelSymbols.begin(), kVowelSymbols.end(), symbol) != kVowelSymbols.end();
}

bool HasLongForm(std::string_view vowel) {
    std::string long_form(vowel);
    long_form += kLengthMark;
    return IsPhoneSymbol(long_form);
}

bool IsValidPronunciation(std::string_view text, std::string *why) {
    std::size_t phones = 0;
    std::string_view last_phone;
    const bool symbols_known = EachField(text, [&](std::string_view field) {
        if (field == kStodField) {
            if (phones == 0) {
                *why = "stød mark \"!\" before any phone";
                return false;
            }
            if (last_phone == kSilenceSymbol) {
                *why = "stød mark \"!\" on silence";
                return false;
            }
            return true;
        }
        const std::string_view symbol = WithoutTone(field);
        if (!IsPhoneSymbol(symbol)) {
            *why = "\"" + std::string(field) + "\" is no phone symbol (with an optional tone 0, 1 or 2)";
            return false;
        }
        if (symbol.size() < field.size() && !IsVowelSymbol(symbol)) {
            *why = "tone digit on \"" + std::string(symbol) + "\", which is no vowel";
            return false;
        }
        last_phone = symbol;
        ++phones;
        return true;
    });
    if (!symbols_known) return false;
    if (phones == 0) {
        *why = "no phone";
        return false;
    }
    if (phones > kMaxPhonesPerWord) {
        *why = "more than " + std::to_string(kMaxPhonesPerWord) + " phones";
        return false;
    }
    return true;
}

}  // namespace nlpda_tool
