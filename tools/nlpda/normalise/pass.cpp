// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/pass.h"

#include "text/case_folding.h"

namespace nlpda_tool::normalise {
namespace {

// Answers the rules' questions about the pieces around a position, by index and without changing
// anything. Looking back, one stretch of white space is passed unless it holds a blank line, then
// a few marks, to reach a word. Looking forward, the pieces are run through, and what lies past
// them is settled by rest_closes_. An index of kNoPiece means that there is no such piece.
constexpr std::size_t kMaxMarksBeforeWord = 2;
// Marks that may close a sentence after its last word.
constexpr std::u16string_view kClosers = u")]}\"'’”»«“";

}  // namespace

bool Pass::IsWordIn(std::size_t i, std::span<const std::u16string_view> lower) const {
    if (!IsWord(i)) return false;
    const std::u16string_view word = Text(i);
    for (const std::u16string_view candidate : lower)
        if (EqualsLower(word, candidate)) return true;
    return false;
}

std::size_t Pass::Before(std::size_t i) const {
    if (i == 0 || i > pieces_.size()) return kNoPiece;
    std::size_t j = i - 1;
    if (IsSpace(j)) {
        if ((pieces_[j].letters & kBlankLine) != 0 || j == 0) return kNoPiece;
        --j;
    }
    return j;
}

std::size_t Pass::WordPieceBefore(std::size_t i) const {
    std::size_t j = Before(i);
    // «tlf.: » goes back over the blank, «:» and «.» to «tlf»; a blank between the marks and the
    // word ends the search with kNoPiece.
    for (std::size_t marks = 0; marks < kMaxMarksBeforeWord && j != kNoPiece && (IsMark(j, u'.') || IsMark(j, u':'));
         ++marks)
        j = j == 0 ? kNoPiece : j - 1;
    return j != kNoPiece && IsWord(j) ? j : kNoPiece;
}

bool Pass::WordBeforeIn(std::size_t i, std::span<const std::u16string_view> lower) const {
    const std::size_t j = WordPieceBefore(i);
    return j != kNoPiece && IsWordIn(j, lower);
}

bool Pass::AtEnd(std::size_t i) const {
    for (; i < pieces_.size(); ++i) {
        if (IsSpace(i)) continue;
        if (Is(i, PieceKind::kMark) && pieces_[i].size() == 1 &&
            kClosers.find(text_[pieces_[i].begin]) != std::u16string_view::npos)
            continue;
        return false;
    }
    return rest_closes_;
}

bool OnlyClosers(std::u16string_view text) {
    for (const char16_t unit : text)
        if (!IsBlankUnit(unit) && kClosers.find(unit) == std::u16string_view::npos) return false;
    return true;
}

bool Pass::StartsSmall(std::size_t i) const { return IsWord(i) && IsSmallLetter(text_[pieces_[i].begin]); }

std::size_t Pass::PieceStartingAt(std::size_t from, std::size_t unit) const {
    for (std::size_t i = from; i < pieces_.size() && pieces_[i].begin <= unit; ++i)
        if (pieces_[i].begin == unit) return i;
    // The end of the pieces counts as a boundary and gives size(), a valid answer, unlike a unit
    // inside a piece, which gives kNoPiece.
    if (unit == end_) return pieces_.size();
    return kNoPiece;
}

}  // namespace nlpda_tool::normalise
