// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser's view of a text: pieces that are runs of letters (of any
// script), runs of ASCII digits, runs of white space, or one mark (any other
// character, a surrogate pair counting as one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nlpda_tool::normalise {

// Where the blocks the normaliser tells apart begin and end.
inline constexpr char16_t kLatin1End = 0x0100;
inline constexpr char16_t kExtendedAEnd = 0x0180;  // Latin Extended-A ends
inline constexpr char16_t kFirstModifierLetter = 0x02B0;
inline constexpr char16_t kFirstCombining = 0x0300;
inline constexpr char16_t kCombiningEnd = 0x0370;
inline constexpr char32_t kSupplementaryFirst = 0x10000;
inline constexpr char16_t kAsciiEnd = 0x80;
inline constexpr char16_t kFirstForeignBlank = 0x00A0;  // the no-break space

enum class PieceKind : std::uint8_t { kWord, kNumber, kSpace, kMark };

// What a word holds besides letters the module claims.
enum WordLetters : std::uint8_t {
    kOnlyClaimed = 0,
    kFoldable = 1,  // Latin letters or combining marks the fold table reads
    kForeign = 2,   // letters of another script, or Latin ones the table lacks
};

// What white space holds: a space the module does not claim (a no-break
// space), a line feed, a blank line (two line feeds).
inline constexpr std::uint8_t kForeignSpace = 1;
inline constexpr std::uint8_t kLineFeed = 2;
inline constexpr std::uint8_t kBlankLine = 4;

// Texts longer than this are not cut into pieces (and not normalised): a
// piece's place fits 32 bits, which keeps the pieces of a text small.
inline constexpr std::size_t kMaxPiecedUnits = 0xFFFFFFFFU;

struct Piece {
    std::uint32_t begin = 0;  // units of the text
    std::uint32_t end = 0;
    PieceKind kind = PieceKind::kMark;
    std::uint8_t letters =
        kOnlyClaimed;  // WordLetters for a word; kForeignSpace, kLineFeed, kBlankLine for white space
    std::size_t size() const { return end - begin; }
};

// Which units below 0x100 are letters of the module's class (the normaliser
// asks the module once and keeps the answer here), and the piece each of
// those units starts, looked up as text is cut.
class ClaimedLetters {
  public:
    // No letter claimed yet.
    ClaimedLetters();
    bool Holds(char16_t unit) const { return unit < kTableSize && claimed_[unit]; }
    void Set(char16_t unit);

    struct UnitClass {
        PieceKind kind = PieceKind::kMark;
        std::uint8_t letters = kOnlyClaimed;
    };
    // For unit < 0x100.
    const UnitClass &ClassOf(char16_t unit) const { return classes_[unit]; }
    static constexpr char16_t kTableSize = 0x100;

  private:
    bool claimed_[kTableSize] = {};
    UnitClass classes_[kTableSize];
};

// A space the module does not claim (written as a blank on the way out).
bool IsForeignBlank(char16_t unit);
// White space the normaliser reads as a blank: the module's own and the
// no-break and narrow spaces it does not claim. Inline, as the ones below:
// the normaliser asks them of unit after unit.
inline bool IsBlankUnit(char16_t unit) {
    if (unit < kFirstForeignBlank) return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
    return IsForeignBlank(unit);
}
inline bool IsAsciiDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
// A small letter of ASCII or Latin-1 (ß..ÿ but ÷), which no sentence starts with.
inline bool IsSmallLetter(char16_t unit) {
    constexpr char16_t kFirstLatin1Small = 0x00DF;
    constexpr char16_t kDivisionSign = 0x00F7;
    if (unit >= u'a' && unit <= u'z') return true;
    return unit >= kFirstLatin1Small && unit < kLatin1End && unit != kDivisionSign;
}
// A letter of any script, or a combining mark (which goes with the letter before it).
bool IsLetterBeyondAscii(char16_t unit);
inline bool IsLetterUnit(char16_t unit) {
    if (unit < kAsciiEnd) return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    return IsLetterBeyondAscii(unit);
}
bool IsCombiningMark(char16_t unit);
// The code point at text[at] and how many units it takes (a lone surrogate is one).
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t *units);
// Appends the code point's units (two for one above U+FFFF) to *out.
void AppendCodePoint(char32_t code_point, std::u16string *out);

// Cuts units [begin, end) of text (at most kMaxPiecedUnits long) into
// pieces, replacing what *out held; a piece's place is in the whole text.
void CutPieces(std::u16string_view text, std::size_t begin, std::size_t end, const ClaimedLetters &claimed,
               std::vector<Piece> *out);
inline void CutPieces(std::u16string_view text, const ClaimedLetters &claimed, std::vector<Piece> *out) {
    CutPieces(text, 0, text.size(), claimed, out);
}

}  // namespace nlpda_tool::normalise
