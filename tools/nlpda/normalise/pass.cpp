#include "normalise/pass.h"

#include "text/danish_case.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kMaxMarksBeforeWord = 2;
// Marks that may close a sentence after its last word.
constexpr std::u16string_view kClosers = u")]}\"'’”»«“";

bool HasBlankLine(std::u16string_view space) {
    const std::size_t first = space.find(u'\n');
    return first != std::u16string_view::npos && space.find(u'\n', first + 1) != std::u16string_view::npos;
}

constexpr char16_t kFirstLatin1Small = 0x00DF;  // ß
constexpr char16_t kDivisionSign = 0x00F7;
constexpr char16_t kLatin1End = 0x0100;

// A small letter of ASCII or Latin-1.
bool IsSmall(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') return true;
    return unit >= kFirstLatin1Small && unit < kLatin1End && unit != kDivisionSign;
}

}  // namespace

bool EqualsLower(std::u16string_view text, std::u16string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (DanishLowerCase(text[i]) != lower[i]) return false;
    return true;
}

std::u16string_view Pass::Text(std::size_t i) const {
    return text_.substr(pieces_[i].begin, pieces_[i].end - pieces_[i].begin);
}

std::u16string_view Pass::TextOf(std::size_t first, std::size_t last) const {
    return text_.substr(pieces_[first].begin, pieces_[last].end - pieces_[first].begin);
}

bool Pass::IsMark(std::size_t i, char16_t c) const {
    return Is(i, PieceKind::kMark) && pieces_[i].size() == 1 && text_[pieces_[i].begin] == c;
}

bool Pass::IsMarkIn(std::size_t i, std::u16string_view set) const {
    return Is(i, PieceKind::kMark) && pieces_[i].size() == 1 &&
           set.find(text_[pieces_[i].begin]) != std::u16string_view::npos;
}

bool Pass::IsNumberOf(std::size_t i, std::size_t digits) const {
    return IsNumber(i) && (digits == 0 || pieces_[i].size() == digits);
}

bool Pass::IsWordLower(std::size_t i, std::u16string_view lower) const {
    return IsWord(i) && EqualsLower(Text(i), lower);
}

bool Pass::IsWordIn(std::size_t i, std::span<const std::u16string_view> lower) const {
    if (!IsWord(i)) return false;
    const std::u16string_view word = Text(i);
    for (const std::u16string_view candidate : lower)
        if (EqualsLower(word, candidate)) return true;
    return false;
}

std::size_t Pass::SkipBlank(std::size_t i) const {
    if (IsSpace(i) && !HasBlankLine(Text(i))) return i + 1;
    return i;
}

std::size_t Pass::Before(std::size_t i) const {
    if (i == 0 || i > pieces_.size()) return kNoPiece;
    std::size_t j = i - 1;
    if (IsSpace(j)) {
        if (HasBlankLine(Text(j)) || j == 0) return kNoPiece;
        --j;
    }
    return j;
}

std::size_t Pass::WordPieceBefore(std::size_t i) const {
    std::size_t j = Before(i);
    for (std::size_t marks = 0; marks < kMaxMarksBeforeWord && j != kNoPiece && (IsMark(j, u'.') || IsMark(j, u':'));
         ++marks)
        j = j == 0 ? kNoPiece : j - 1;
    return j != kNoPiece && IsWord(j) ? j : kNoPiece;
}

std::u16string Pass::WordBefore(std::size_t i) const {
    const std::size_t j = WordPieceBefore(i);
    if (j == kNoPiece) return {};
    return DanishLowerCase(Text(j));
}

bool Pass::WordBeforeIn(std::size_t i, std::span<const std::u16string_view> lower) const {
    const std::u16string word = WordBefore(i);
    if (word.empty()) return false;
    for (const std::u16string_view candidate : lower)
        if (word == candidate) return true;
    return false;
}

bool Pass::AtEnd(std::size_t i) const {
    for (; i < pieces_.size(); ++i) {
        if (IsSpace(i)) continue;
        if (Is(i, PieceKind::kMark) && pieces_[i].size() == 1 &&
            kClosers.find(text_[pieces_[i].begin]) != std::u16string_view::npos)
            continue;
        return false;
    }
    return true;
}

bool Pass::StartsSmall(std::size_t i) const { return IsWord(i) && IsSmall(text_[pieces_[i].begin]); }

bool Pass::StartsCapital(std::size_t i) const {
    if (!IsWord(i)) return false;
    const char16_t first = text_[pieces_[i].begin];
    return first != DanishLowerCase(first);
}

std::size_t Pass::PieceStartingAt(std::size_t from, std::size_t unit) const {
    for (std::size_t i = from; i < pieces_.size() && pieces_[i].begin <= unit; ++i)
        if (pieces_[i].begin == unit) return i;
    if (unit == text_.size()) return pieces_.size();
    return kNoPiece;
}

}  // namespace nlpda_tool::normalise
