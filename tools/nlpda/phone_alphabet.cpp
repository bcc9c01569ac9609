#include "phone_alphabet.h"

#include <algorithm>
#include <vector>

namespace nlpda_tool {
namespace {

constexpr char kLowestTone = '0';
constexpr char kHighestTone = '2';

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(kFieldSeparators, at);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(kFieldSeparators, begin);
        if (end == std::string_view::npos) end = text.size();
        fields.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return fields;
}

// The field without its tone digit, when it has one.
std::string_view WithoutTone(std::string_view field) {
    // EachField passes no empty field, so back() is valid. The size test keeps a lone "1" whole,
    // to be refused as no symbol. Just one digit comes off: "a:2" gives "a:", while "a12" gives
    // "a1", which is no symbol either.
    const char last = field.back();
    if (field.size() > 1 && last >= kLowestTone && last <= kHighestTone) field.remove_suffix(1);
    return field;
}

}  // namespace

bool IsPhoneSymbol(std::string_view symbol) {
    return std::find(kPhoneSymbols.begin(), kPhoneSymbols.end(), symbol) != kPhoneSymbols.end();
}

bool HasLongForm(std::string_view vowel) {
    std::string long_form(vowel);
    long_form += kLengthMark;
    return IsPhoneSymbol(long_form);
}

bool IsValidPronunciation(std::string_view text, std::string *why) {
    std::size_t phones = 0;
    for (std::string_view field : SplitFields(text)) {
        if (field == kStodField) {
            if (phones == 0) {
                *why = "stød mark \"!\" before any phone";
                return false;
            }
            continue;
        }
        if (!IsPhoneSymbol(WithoutTone(field))) {
            *why = "\"" + std::string(field) + "\" is no phone symbol (with an optional tone 0, 1 or 2)";
            return false;
        }
        ++phones;
    }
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
