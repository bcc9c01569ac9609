#include "normalise/sentence_ends.h"

#include <string>

#include "normalise/abbreviation_lookup.h"
#include "normalise/normalise_tables.h"
#include "text/danish_case.h"
#include "text/utf.h"

namespace nlpda_tool::normalise {
namespace {

// No abbreviation, initial or ordinal is longer than this.
constexpr std::size_t kMaxWordBytes = 32;
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr unsigned char kFirstNonAscii = 0x80;
// Opening marks that may stand before a word: ( [ " ' « “ „ ‘.
constexpr std::string_view kOpeners = "([{\"'";
constexpr std::string_view kUtf8Openers[] = {"\xC2\xAB", "\xE2\x80\x9C", "\xE2\x80\x9E", "\xE2\x80\x98"};

// The last word of before, past its opening marks; empty when longer than
// any this asks about.
std::u16string LastWord(std::string_view before) {
    const std::size_t blank = before.find_last_of(kWhiteSpace);
    std::string_view word = blank == std::string_view::npos ? before : before.substr(blank + 1);
    for (bool stripped = true; stripped && !word.empty();) {
        stripped = false;
        if (kOpeners.find(word.front()) != std::string_view::npos) {
            word.remove_prefix(1);
            stripped = true;
        }
        for (const std::string_view opener : kUtf8Openers) {
            if (word.starts_with(opener)) {
                word.remove_prefix(opener.size());
                stripped = true;
            }
        }
    }
    std::u16string units;
    if (word.size() > kMaxWordBytes || !DecodeUtf8(word, &units, nullptr)) return {};
    return units;
}

// A byte of a word: an ASCII letter or digit, or any byte of a non-ASCII character.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstNonAscii || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The next word, up to its first blank or ASCII mark, decoded.
std::u16string NextWord(std::string_view next) {
    std::size_t end = 0;
    while (end < next.size() && end < kPeriodLookahead && IsWordByte(next[end])) ++end;
    std::u16string units;
    std::string_view word = next.substr(0, end);
    while (!word.empty() && !DecodeUtf8(word, &units, nullptr)) {  // cut inside a character
        word.remove_suffix(1);
        units.clear();
    }
    return units;
}

bool IsCapital(char16_t unit) { return unit != DanishLowerCase(unit); }
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsSmall(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= 0xDF && unit < 0x100 && unit != 0xF7); }

bool IsMonthName(std::u16string_view word) {
    const std::u16string lower = DanishLowerCase(word);
    for (const std::u16string_view month : kMonthNames)
        if (lower == month) return true;
    return false;
}

// «C» of «H.C», «P» of «P»: one capital letter after nothing or after other
// initials with their dots.
bool IsInitial(std::u16string_view word) {
    if (word.empty()) return false;
    for (std::size_t at = 0; at < word.size(); at += 2) {
        if (!IsCapital(word[at])) return false;
        if (at + 1 < word.size() && word[at + 1] != u'.') return false;
    }
    return word.size() % 2 == 1;
}

bool IsNumber(std::u16string_view word) {
    if (word.empty() || word.size() > kMaxOrdinalDigits) return false;
    for (const char16_t unit : word)
        if (!IsDigit(unit)) return false;
    return true;
}

}  // namespace

bool PeriodMayEndSentence(std::string_view before, std::string_view next) {
    const std::u16string word = LastWord(before);
    if (word.empty()) return true;
    const std::u16string following = NextWord(next);
    const char16_t first = following.empty() ? u'\0' : following.front();
    if (IsNumber(word)) return !(IsSmall(first) || IsDigit(first) || IsMonthName(following));
    if (IsInitial(word)) return false;
    const Abbreviation *abbreviation = FindAbbreviation(DanishLowerCase(word) + u'.');
    if (abbreviation == nullptr) return true;
    switch (abbreviation->use) {
        case AbbreviationUse::kAlways: return false;
        case AbbreviationUse::kMayEndSentence: return following.empty() || IsCapital(first);
        case AbbreviationUse::kBeforeNumber: return following.empty() || IsCapital(first);
        case AbbreviationUse::kAddress: return true;
    }
    return true;
}

}  // namespace nlpda_tool::normalise
