// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the normaliser over a text: its pieces, the reader of numbers,
// the output, and the questions every rule asks of the pieces around it.
// Lives for one Normalise call, on that call's thread.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "normalise/number_reader.h"
#include "normalise/output_builder.h"
#include "normalise/text_pieces.h"
#include "text/case_folding.h"

namespace nlpda_tool::normalise {

// What kind of text is read: running text, or a say-as address (postal
// codes in pairs, floors and sides of a flat).
enum class PassMode { kText, kAddress };

inline constexpr std::size_t kNoPiece = static_cast<std::size_t>(-1);

// Whether text, lower-cased, is lower.
inline bool EqualsLower(std::u16string_view text, std::u16string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (FoldCase(text[i]) != lower[i]) return false;
    return true;
}

class Pass {
  public:
    // pieces: those of the whole text, or of one stretch of it (see
    // QuickScan) that ends at unit end; then rest_closes says whether only
    // white space and closing marks follow the stretch. ends_utterance: the
    // text's end is its utterance's (not markup inside one).
    // words_scratch: the buffer the rules make their words in, kept by the
    // caller so that its room serves one pass after another.
    Pass(std::u16string_view text, const std::vector<Piece> &pieces, NumberReader &reader, OutputBuilder &builder,
         std::u16string &words_scratch, PassMode pass_mode, bool ends_utterance = true)
        : Pass(text, pieces, text.size(), true, reader, builder, words_scratch, pass_mode, ends_utterance) {}
    Pass(std::u16string_view text, const std::vector<Piece> &pieces, std::size_t end, bool rest_closes,
         NumberReader &reader, OutputBuilder &builder, std::u16string &words_scratch, PassMode pass_mode,
         bool ends_utterance)
        : numbers(reader),
          out(builder),
          mode(pass_mode),
          words(words_scratch),
          text_(text),
          pieces_(pieces),
          end_(end),
          rest_closes_(rest_closes),
          ends_utterance_(ends_utterance) {}

    std::size_t size() const { return pieces_.size(); }
    const Piece &operator[](std::size_t i) const { return pieces_[i]; }
    std::u16string_view Text(std::size_t i) const {
        return text_.substr(pieces_[i].begin, pieces_[i].end - pieces_[i].begin);
    }
    std::u16string_view WholeText() const { return text_; }

    bool Is(std::size_t i, PieceKind kind) const { return i < pieces_.size() && pieces_[i].kind == kind; }
    bool IsWord(std::size_t i) const { return Is(i, PieceKind::kWord); }
    bool IsNumber(std::size_t i) const { return Is(i, PieceKind::kNumber); }
    bool IsSpace(std::size_t i) const { return Is(i, PieceKind::kSpace); }
    // A mark of one unit that is c, or one of set.
    bool IsMark(std::size_t i, char16_t c) const {
        return Is(i, PieceKind::kMark) && pieces_[i].size() == 1 && text_[pieces_[i].begin] == c;
    }
    bool IsMarkIn(std::size_t i, std::u16string_view set) const {
        return Is(i, PieceKind::kMark) && pieces_[i].size() == 1 &&
               set.find(text_[pieces_[i].begin]) != std::u16string_view::npos;
    }
    // A number of exactly `digits` digits (any count for 0).
    bool IsNumberOf(std::size_t i, std::size_t digits) const {
        return IsNumber(i) && (digits == 0 || pieces_[i].size() == digits);
    }
    // A word equal to lower when lower-cased.
    bool IsWordLower(std::size_t i, std::u16string_view lower) const {
        return IsWord(i) && EqualsLower(Text(i), lower);
    }
    bool IsWordIn(std::size_t i, std::span<const std::u16string_view> lower) const;

    // i, or the piece after it when i is white space with no blank line.
    std::size_t SkipBlank(std::size_t i) const {
        if (IsSpace(i) && (pieces_[i].letters & kBlankLine) == 0) return i + 1;
        return i;
    }
    // Whether the white space at piece i holds a line feed.
    bool CrossesLine(std::size_t i) const { return IsSpace(i) && (pieces_[i].letters & kLineFeed) != 0; }
    // The piece before i, past white space with no blank line; kNoPiece at the start.
    std::size_t Before(std::size_t i) const;
    // The word just before piece i, past a blank and up to two "." or ":"
    // right after it («kl. », «tlf.: »); kNoPiece when there is none.
    std::size_t WordPieceBefore(std::size_t i) const;
    // Whether that word, lower-cased, is one of lower.
    bool WordBeforeIn(std::size_t i, std::span<const std::u16string_view> lower) const;
    // Whether nothing but white space and closing marks follows from piece i on.
    bool AtEnd(std::size_t i) const;
    // The same where the text ends its utterance: a "." there ends the sentence.
    bool EndsSentenceAt(std::size_t i) const { return ends_utterance_ && AtEnd(i); }
    // Whether the word at i starts with a small letter, or a capital (of
    // ASCII or Latin-1: À..Þ but ×).
    bool StartsSmall(std::size_t i) const;
    bool StartsCapital(std::size_t i) const { return IsWord(i) && IsLatin1Capital(text_[pieces_[i].begin]); }

    // The first input unit of piece i, or the end of the pieces past the last one.
    std::size_t UnitAt(std::size_t i) const { return i < pieces_.size() ? pieces_[i].begin : end_; }
    // The unit after piece i - 1: where a stretch that ends before piece i ends.
    std::size_t UnitBefore(std::size_t i) const { return i == 0 ? 0 : pieces_[i - 1].end; }

    // The piece whose start is unit, at or after piece from; kNoPiece when
    // unit is no piece start.
    std::size_t PieceStartingAt(std::size_t from, std::size_t unit) const;

    NumberReader &numbers;
    OutputBuilder &out;
    const PassMode mode;
    std::u16string &words;  // scratch for a rule's words

  private:
    std::u16string_view text_;
    const std::vector<Piece> &pieces_;
    std::size_t end_;   // the unit after the last piece
    bool rest_closes_;  // only white space and closing marks follow it
    bool ends_utterance_;
};

// Whether text holds only white space and marks that close a sentence, as
// Pass::AtEnd reads what follows a piece.
bool OnlyClosers(std::u16string_view text);

}  // namespace nlpda_tool::normalise
