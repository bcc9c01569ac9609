// The normaliser's view of a text: pieces that are runs of letters (of any
// script), runs of ASCII digits, runs of white space, or one mark (any other
// character, a surrogate pair counting as one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nlpda_tool::normalise {

enum class PieceKind : std::uint8_t { kWord, kNumber, kSpace, kMark };

// What a word holds besides letters the module claims.
enum WordLetters : std::uint8_t {
    kOnlyClaimed = 0,
    kFoldable = 1,  // Latin letters or combining marks the fold table reads
    kForeign = 2,   // letters of another script, or Latin ones the table lacks
};

struct Piece {
    std::size_t begin = 0;  // units of the text
    std::size_t end = 0;
    PieceKind kind = PieceKind::kMark;
    std::uint8_t letters = kOnlyClaimed;  // WordLetters, for a word
    std::size_t size() const { return end - begin; }
};

// Whether a unit below 0x100 is a letter of the module's class; the
// normaliser asks the module once and keeps the answer here.
class ClaimedLetters {
  public:
    bool Holds(char16_t unit) const { return unit < kTableSize && claimed_[unit]; }
    void Set(char16_t unit) {
        if (unit < kTableSize) claimed_[unit] = true;
    }

  private:
    static constexpr std::size_t kTableSize = 0x100;
    bool claimed_[kTableSize] = {};
};

// White space the normaliser reads as a blank: the module's own and the
// no-break and narrow spaces it does not claim.
bool IsBlankUnit(char16_t unit);
// A space the module does not claim (written as a blank on the way out).
bool IsForeignBlank(char16_t unit);
bool IsAsciiDigit(char16_t unit);
// A letter of any script, or a combining mark (which goes with the letter before it).
bool IsLetterUnit(char16_t unit);
bool IsCombiningMark(char16_t unit);
// The code point at text[at] and how many units it takes (a lone surrogate is one).
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t *units);

// Cuts text into pieces, replacing what *out held.
void CutPieces(std::u16string_view text, const ClaimedLetters &claimed, std::vector<Piece> *out);

}  // namespace nlpda_tool::normalise
