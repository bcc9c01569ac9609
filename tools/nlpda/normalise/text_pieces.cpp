// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/text_pieces.h"

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {
namespace {

// Cuts UTF-16 text into runs of letters, digits or white space and single marks, and notes for
// each run what sorts of letter or space it holds. CutPieces asks KindAt for the kind of a piece's
// first character and extends the piece while the kind stays the same. Units below 0x100 are
// answered from the table the ClaimedLetters constructor fills; the rest are decoded by
// CodePointAt and tested against the ranges. Letters must be claimed through Set before the text
// is cut, since the table's answers are copied into the pieces.
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kSurrogateEnd = 0xE000;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kLowSurrogateMask = 0x3FF;

// A half-open range of code points.
struct Range {
    char32_t first;
    char32_t end;
};

// Letters outside ASCII, by block: Latin-1's letters (not × and ÷), the
// Latin extensions and their marks, the alphabetic scripts up to the general
// punctuation, and the East Asian and other scripts above the symbol blocks.
constexpr Range kLetterRanges[] = {
    {0x00C0, 0x00D7}, {0x00D8, 0x00F7}, {0x00F8, 0x0250}, {0x0250, 0x0370},   {0x0370, 0x037E},
    {0x037F, 0x0387}, {0x0388, 0x2000}, {0x2C00, 0x2E00}, {0x2E80, 0x2FE0},   {0x3005, 0x3008},
    {0x3040, 0x30FB}, {0x30FC, 0xA000}, {0xA000, 0xD800}, {0xF900, 0xFE00},   {0xFE70, 0xFEFD},
    {0xFF21, 0xFF3B}, {0xFF41, 0xFF5B}, {0xFF66, 0xFFDD}, {0x10000, 0x1F000}, {0x20000, 0x40000},
};
constexpr char16_t kMicroSign = 0x00B5;  // a letter in «µm»

// The ends are excluded: {0x2000, 0x200B} stops at U+200A, so the zero-width space U+200B is no
// blank and becomes a mark.
constexpr Range kForeignBlanks[] = {{0x00A0, 0x00A1}, {0x1680, 0x1681}, {0x2000, 0x200B},
                                    {0x202F, 0x2030}, {0x205F, 0x2060}, {0x3000, 0x3001}};

bool InRanges(char32_t c, const Range *ranges, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (c >= ranges[i].first && c < ranges[i].end) return true;
    return false;
}

// The ranges go by block, so they take in more than letters: combining marks (U+0301) stay inside
// the word they follow, and a digit of another script such as U+0663 counts as part of a word, not
// as a number.
bool IsLetterCodePoint(char32_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    if (c < kAsciiEnd) return false;
    if (c == kMicroSign) return true;
    return InRanges(c, kLetterRanges, std::size(kLetterRanges));
}

bool InLatin1Folds(char32_t c) {
    for (const LetterFold &fold : kLatin1Folds)
        if (fold.letter == c) return true;
    return false;
}

// What a letter outside the module's class asks of the folding.
std::uint8_t LettersOf(char32_t c, const ClaimedLetters &claimed) {
    // A claim wins over the fold table. Above Latin-1, U+0100 to U+017F and U+02B0 to U+036F are
    // foldable; what lies between them, such as U+0192, is foreign.
    if (c < kLatin1End) {
        if (claimed.Holds(static_cast<char16_t>(c))) return kOnlyClaimed;
        return InLatin1Folds(c) ? kFoldable : kForeign;
    }
    if (c < kExtendedAEnd) return kFoldable;
    if (c >= kFirstModifierLetter && c < kCombiningEnd) return kFoldable;
    return kForeign;
}

}  // namespace

bool IsForeignBlank(char16_t unit) {
    return unit >= kFirstForeignBlank && InRanges(unit, kForeignBlanks, std::size(kForeignBlanks));
}

// Half of a surrogate pair does not tell which character it belongs to, so it is never a letter
// here. Letters above U+FFFF are recognised only where the whole pair is decoded, as KindAt does.
bool IsLetterBeyondAscii(char16_t unit) {
    return unit < kHighSurrogateFirst || unit >= kSurrogateEnd ? IsLetterCodePoint(unit) : false;
}

bool IsCombiningMark(char16_t unit) { return unit >= kFirstCombining && unit < kCombiningEnd; }

void AppendCodePoint(char32_t code_point, std::u16string *out) {
    if (code_point < kSupplementaryFirst) {
        out->push_back(static_cast<char16_t>(code_point));
        return;
    }
    // For U+1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten bits,
    // 0x200, give 0xDE00.
    const char32_t offset = code_point - kSupplementaryFirst;
    out->push_back(static_cast<char16_t>(kHighSurrogateFirst + (offset >> kSurrogateBits)));
    out->push_back(static_cast<char16_t>(kLowSurrogateFirst + (offset & kLowSurrogateMask)));
}

// The caller must keep at below text.size(). A surrogate without its partner comes back as its own
// value with one unit, which no letter range holds, so KindAt makes it a mark.
char32_t CodePointAt(std::u16string_view text, std::size_t at, std::size_t *units) {
    const char16_t unit = text[at];
    *units = 1;
    if (unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst && at + 1 < text.size()) {
        const char16_t low = text[at + 1];
        if (low >= kLowSurrogateFirst && low < kSurrogateEnd) {
            *units = 2;
            return kSupplementaryFirst + ((static_cast<char32_t>(unit - kHighSurrogateFirst) << kSurrogateBits) |
                                          static_cast<char32_t>(low - kLowSurrogateFirst));
        }
    }
    return unit;
}

// Nothing is claimed while this runs, so LettersOf finds each letter foldable or foreign; Set
// corrects the letters claimed later. Units that match no branch keep the default kind, kMark.
ClaimedLetters::ClaimedLetters() {
    for (char16_t unit = 0; unit < kTableSize; ++unit) {
        UnitClass &c = classes_[unit];
        if (IsAsciiDigit(unit)) {
            c.kind = PieceKind::kNumber;
        } else if (IsBlankUnit(unit)) {
            c.kind = PieceKind::kSpace;
            c.letters = IsForeignBlank(unit) ? kForeignSpace : 0;
        } else if (IsLetterCodePoint(unit)) {
            c.kind = PieceKind::kWord;
            c.letters = LettersOf(unit, *this);
        }
    }
}

void ClaimedLetters::Set(char16_t unit) {
    if (unit >= kTableSize) return;
    claimed_[unit] = true;
    // Only a word's entry changes. For white space the same field holds kForeignSpace, which a
    // claim must not wipe out, and a claimed digit still starts a number.
    if (classes_[unit].kind == PieceKind::kWord) classes_[unit].letters = kOnlyClaimed;
}

namespace {

// The kind of piece the character at text[at] belongs to, its WordLetters
// (or kForeignSpace) and how many units it takes.
PieceKind KindAt(std::u16string_view text, std::size_t at, const ClaimedLetters &claimed, std::uint8_t *letters,
                 std::size_t *units) {
    const char16_t unit = text[at];
    if (unit < ClaimedLetters::kTableSize) {
        const ClaimedLetters::UnitClass &c = claimed.ClassOf(unit);
        *letters = c.letters;
        *units = 1;
        return c.kind;
    }
    const char32_t code_point = CodePointAt(text, at, units);
    // Blanks are tested before letters because U+1680 also lies in the letter range from 0x0388 to
    // 0x2000. The size check comes before the cast, which would cut U+12000 down to 0x2000 and
    // take a letter for a blank.
    if (code_point < kSupplementaryFirst && IsForeignBlank(static_cast<char16_t>(code_point))) {
        *letters = kForeignSpace;
        return PieceKind::kSpace;
    }
    if (IsLetterCodePoint(code_point)) {
        *letters = LettersOf(code_point, claimed);
        return PieceKind::kWord;
    }
    *letters = 0;
    return PieceKind::kMark;
}

}  // namespace

// kLineFeed and kBlankLine for white space.
std::uint8_t LineFeedsOf(std::u16string_view space) {
    // Other white space between the line feeds does not matter: "\r\n" gives kLineFeed alone,
    // while "\n \t\n" gives both flags.
    const std::size_t first = space.find(u'\n');
    if (first == std::u16string_view::npos) return 0;
    return space.find(u'\n', first + 1) == std::u16string_view::npos ? kLineFeed : kLineFeed | kBlankLine;
}

// One pass over the units: each piece is extended while its kind holds (a
// mark is a piece of its own). Units below 0x100 are classed by the table,
// the rest by their code point.
void CutPieces(std::u16string_view text, std::size_t begin, std::size_t end, const ClaimedLetters &claimed,
               std::vector<Piece> *out) {
    // «ab 12!» becomes a word [0, 2), a space [2, 3), a number [3, 5) and a mark [5, 6). The
    // pieces touch, and an empty range leaves *out empty.
    out->clear();
    const std::size_t size = end;
    std::size_t at = begin;
    while (at < size) {
        Piece piece;
        piece.begin = static_cast<std::uint32_t>(at);
        std::size_t units = 1;
        piece.kind = KindAt(text, at, claimed, &piece.letters, &units);
        at += units;
        if (piece.kind != PieceKind::kMark) {
            while (at < size) {
                const char16_t unit = text[at];
                // The same answer KindAt would give, without the call, as most units of Latin text
                // come this way.
                if (unit < ClaimedLetters::kTableSize) {
                    const ClaimedLetters::UnitClass &c = claimed.ClassOf(unit);
                    if (c.kind != piece.kind) break;
                    // The flags add up over the run: a word stays kOnlyClaimed (0) only if each
                    // letter is claimed, and one with both foldable and foreign letters ends with
                    // 1 | 2 = 3.
                    piece.letters |= c.letters;
                    ++at;
                    continue;
                }
                std::uint8_t letters = 0;
                if (KindAt(text, at, claimed, &letters, &units) != piece.kind) break;
                piece.letters |= letters;
                at += units;
            }
        }
        piece.end = static_cast<std::uint32_t>(at);
        // A lone blank cannot hold a line feed, so the search is skipped for it. The flags join
        // kForeignSpace: a no-break space and a line feed give 1 | 2 = 3.
        if (piece.kind == PieceKind::kSpace && (at - piece.begin > 1 || text[piece.begin] == u'\n'))
            piece.letters |= LineFeedsOf(text.substr(piece.begin, at - piece.begin));
        out->push_back(piece);
    }
}

}  // namespace nlpda_tool::normalise
