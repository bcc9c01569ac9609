// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/sentence_ends.h"

#include <string>

#include "normalise/abbreviation_lookup.h"
#include "normalise/normalise_tables.h"
#include "normalise/pass.h"
#include "normalise/text_pieces.h"
#include "text/case_folding.h"

namespace nlpda_tool::normalise {
namespace {

// No abbreviation, initial or ordinal is longer than this.
constexpr std::size_t kMaxWordBytes = 32;
// The most UTF-8 bytes of a word before a "." that may be an abbreviation,
// an initial or an ordinal: the word before an abbreviation's last dot is
// one unit shorter than it, two bytes a unit at most (the table is Latin-1).
constexpr std::size_t kLongestShortWordBytes = 2 * (kLongestAbbreviation - 1) > kMaxOrdinalDigits
                                                   ? 2 * (kLongestAbbreviation - 1)
                                                   : kMaxOrdinalDigits;
static_assert(kLongestShortWordBytes <= kMaxWordBytes);
constexpr unsigned char kFirstNonAscii = 0x80;
// Opening marks that may stand before a word: ( [ " ' « “ „ ‘.
constexpr std::string_view kOpeners = "([{\"'";
constexpr std::string_view kUtf8Openers[] = {"\xC2\xAB", "\xE2\x80\x9C", "\xE2\x80\x9E", "\xE2\x80\x98"};

// A short word decoded onto the stack: the words this asks about are
// Latin-1, and a word with a character beyond it is none of them.
class ShortWord {
  public:
    // Decodes the UTF-8 word; empty when it is too long or holds a
    // character beyond Latin-1 (or a cut one, at the end of what is read).
    explicit ShortWord(std::string_view utf8) {
        for (std::size_t at = 0; at < utf8.size(); ++at) {
            const auto byte = static_cast<unsigned char>(utf8[at]);
            char16_t unit = byte;
            if (byte >= kFirstNonAscii) {
                if ((byte != kLatin1LeadLow && byte != kLatin1LeadHigh) || at + 1 >= utf8.size()) {
                    Clear();
                    return;
                }
                const auto trail = static_cast<unsigned char>(utf8[++at]);
                unit = static_cast<char16_t>(((byte & kLeadBits) << kTrailShift) | (trail & kTrailBits));
            }
            if (size_ == kMaxUnits) {
                Clear();
                return;
            }
            units_[size_++] = unit;
        }
    }
    std::u16string_view view() const { return {units_, size_}; }

  private:
    void Clear() { size_ = 0; }
    static constexpr std::size_t kMaxUnits = 32;
    static constexpr unsigned char kLatin1LeadLow = 0xC2;   // U+0080..U+00BF
    static constexpr unsigned char kLatin1LeadHigh = 0xC3;  // U+00C0..U+00FF
    static constexpr unsigned kLeadBits = 0x1F;
    static constexpr unsigned kTrailBits = 0x3F;
    static constexpr unsigned kTrailShift = 6;
    char16_t units_[kMaxUnits];
    std::size_t size_ = 0;
};

// ASCII white space: the blank, and \t \n \v \f \r (compared, not looked
// up in a set: a find in one is a call to memchr).
bool IsWhiteSpaceByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The last word of before, past its opening marks. Looked for byte by byte
// from the end: the word is short, and find_last_of asks its set of every byte
// with a call of its own.
std::string_view LastWordBytes(std::string_view before) {
    std::size_t begin = before.size();
    while (begin > 0 && !IsWhiteSpaceByte(before[begin - 1])) --begin;
    std::string_view word = before.substr(begin);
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
    return word;
}

// A byte of a word: an ASCII letter or digit, or any byte of a non-ASCII character.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kFirstNonAscii || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The next word, up to its first blank or ASCII mark.
std::string_view NextWordBytes(std::string_view next) {
    std::size_t end = 0;
    while (end < next.size() && end < kPeriodLookahead && IsWordByte(next[end])) ++end;
    return next.substr(0, end);
}

bool IsMonthName(std::u16string_view word) {
    for (const std::u16string_view month : kMonthNames)
        if (EqualsLower(word, month)) return true;
    return false;
}

// «C» of «H.C», «P» of «P»: one capital letter after nothing or after other
// initials with their dots.
bool IsInitial(std::u16string_view word) {
    if (word.empty()) return false;
    for (std::size_t at = 0; at < word.size(); at += 2) {
        if (!IsLatin1Capital(word[at])) return false;
        if (at + 1 < word.size() && word[at + 1] != u'.') return false;
    }
    return word.size() % 2 == 1;
}

bool IsNumber(std::u16string_view word) {
    if (word.empty() || word.size() > kMaxOrdinalDigits) return false;
    for (const char16_t unit : word)
        if (!IsAsciiDigit(unit)) return false;
    return true;
}

// The first letter of the next word, decoded; 0 when there is none (a
// character beyond Latin-1 is no small letter, digit nor capital here).
struct NextWord {
    explicit NextWord(std::string_view next) : bytes(NextWordBytes(next)), word(bytes) {
        first = word.view().empty() ? u'\0' : word.view().front();
    }
    std::string_view bytes;
    ShortWord word;
    char16_t first = u'\0';
};

// What the word before a "." is, as far as the cut depends on it.
enum class WordBefore {
    kOther,                  // a sentence may end after it
    kNumber,                 // an ordinal unless the next word says otherwise
    kNoEnd,                  // an initial or an abbreviation after which no sentence ends
    kAbbreviationByNextWord  // an abbreviation that ends a sentence before a capital
};

WordBefore ClassifyWordBefore(std::string_view before) {
    const std::string_view last_bytes = LastWordBytes(before);
    // Most sentences end in a word longer than any abbreviation, initial or
    // ordinal: it need not be decoded.
    if (last_bytes.empty() || last_bytes.size() > kLongestShortWordBytes) return WordBefore::kOther;
    const ShortWord last(last_bytes);
    const std::u16string_view word = last.view();
    if (word.empty() || word.size() >= kMaxWordBytes) return WordBefore::kOther;
    if (IsNumber(word)) return WordBefore::kNumber;
    if (IsInitial(word)) return WordBefore::kNoEnd;
    char16_t lower[kMaxWordBytes + 1];
    for (std::size_t i = 0; i < word.size(); ++i) lower[i] = FoldCase(word[i]);
    lower[word.size()] = u'.';
    const Abbreviation *abbreviation = FindAbbreviation(std::u16string_view(lower, word.size() + 1));
    if (abbreviation == nullptr) return WordBefore::kOther;
    switch (abbreviation->use) {
        case AbbreviationUse::kAlways:
            return WordBefore::kNoEnd;
        case AbbreviationUse::kMayEndSentence:
        case AbbreviationUse::kBeforeNumber:
            return WordBefore::kAbbreviationByNextWord;
        case AbbreviationUse::kAddress:
            return WordBefore::kOther;
    }
    return WordBefore::kOther;
}

}  // namespace

bool PeriodDependsOnNextWord(std::string_view before) {
    const WordBefore kind = ClassifyWordBefore(before);
    return kind == WordBefore::kNumber || kind == WordBefore::kAbbreviationByNextWord;
}

bool PeriodMayEndSentence(std::string_view before, std::string_view next) {
    switch (ClassifyWordBefore(before)) {
        case WordBefore::kOther:
            return true;
        case WordBefore::kNoEnd:
            return false;
        case WordBefore::kNumber: {
            const NextWord following(next);
            return !(IsSmallLetter(following.first) || IsAsciiDigit(following.first) ||
                     IsMonthName(following.word.view()));
        }
        case WordBefore::kAbbreviationByNextWord: {
            const NextWord following(next);
            return following.bytes.empty() || IsLatin1Capital(following.first);
        }
    }
    return true;
}

}  // namespace nlpda_tool::normalise
