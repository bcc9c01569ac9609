// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols a reader says as words («@» snabel a, «&» og, «§» paragraf, « + »
// plus), marks the module does not claim written as ones it does («–» as
// «—», «»» as «”»), and spaces it does not claim written as blanks.
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

// Replaces single marks and foreign blanks, by spoken words or by other characters. ReadSymbol
// tries a double «§» first, then a row of kSymbolWords whose use fits the neighbouring pieces, and
// last a row of kMarkReplacements, so a mark found in both tables is spoken where its place allows
// and replaced elsewhere. Spoken symbols end with a kSymbol reading, while replaced marks and
// blanks end with EndUnnoted, which is given none.
bool StandsAlone(const Pass &pass, std::size_t at) {
    return (at == 0 || pass.IsSpace(at - 1)) && (at + 1 >= pass.size() || pass.IsSpace(at + 1));
}

bool Fits(const Pass &pass, std::size_t at, SymbolUse use) {
    switch (use) {
        case SymbolUse::kAnywhere:
            return true;
        case SymbolUse::kStandingAlone:
            return StandsAlone(pass, at);
        case SymbolUse::kBeforeNumber:
            return pass.IsNumber(pass.SkipBlank(at + 1));
        case SymbolUse::kBetweenNumbers: {
            // Before can return kNoPiece, so its result is tested before it is used as a piece.
            const std::size_t before = pass.Before(at);
            return before != kNoPiece && pass.IsNumber(before) && pass.IsNumber(pass.SkipBlank(at + 1));
        }
        case SymbolUse::kAfterNumber:
            // The number must touch the symbol here, whereas the two cases above skip blanks after
            // it. Testing at first keeps at - 1 from wrapping round.
            return at > 0 && pass.IsNumber(at - 1);
    }
    return false;
}

// The first row that has the symbol and also fits wins, so one symbol can have several rows with
// different uses, and their order matters.
const SymbolWord *SymbolAt(const Pass &pass, std::size_t at) {
    if (pass[at].size() != 1) return nullptr;
    const char16_t c = pass.WholeText()[pass[at].begin];
    if (pass.IsWord(at) && c != u'x') return nullptr;  // «x» is the one letter a symbol: «3x4»
    for (const SymbolWord &row : kSymbolWords)
        if (row.symbol == c && Fits(pass, at, row.use)) return &row;
    return nullptr;
}

// Unlike SymbolAt, this does not look at the neighbours: the mark alone decides.
const MarkReplacement *ReplacementAt(const Pass &pass, std::size_t at) {
    if (!pass.Is(at, PieceKind::kMark) || pass[at].size() != 1) return nullptr;
    const char16_t c = pass.WholeText()[pass[at].begin];
    for (const MarkReplacement &row : kMarkReplacements)
        if (row.from == c) return &row;
    return nullptr;
}

}  // namespace

std::size_t ReadSymbol(Pass &pass, std::size_t at) {
    // Tested before the single symbols so that both marks become one word, which stands for the
    // two of them; at + 2 then steps past the second.
    if (pass.IsMark(at, u'§') && pass.IsMark(at + 1, u'§')) {
        pass.out.Begin(pass[at].begin);
        pass.out.Words(kParagraphsWord, pass[at].begin, pass[at + 1].end);
        pass.out.End(pass[at + 1].end, Reading::kSymbol);
        return at + 2;
    }
    if (const SymbolWord *symbol = SymbolAt(pass, at)) {
        pass.out.Begin(pass[at].begin);
        pass.out.Words(symbol->spoken, pass[at].begin, pass[at].end);
        pass.out.End(pass[at].end, Reading::kSymbol);
        return at + 1;
    }
    if (const MarkReplacement *replacement = ReplacementAt(pass, at)) {
        pass.out.Begin(pass[at].begin);
        pass.out.Units(replacement->to, pass[at].begin, pass[at].end);
        pass.out.EndUnnoted(pass[at].end);
        return at + 1;
    }
    return kNoPiece;
}

std::size_t ReadForeignBlank(Pass &pass, std::size_t at) {
    if ((pass[at].letters & kForeignSpace) == 0) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    // The piece is rewritten unit by unit, each standing for itself. In a no-break space followed
    // by a line feed, the first becomes a blank and the line feed is kept.
    for (std::size_t unit = pass[at].begin; unit < pass[at].end; ++unit) {
        const char16_t c = pass.WholeText()[unit];
        pass.out.Units(IsForeignBlank(c) ? std::u16string_view(u" ") : std::u16string_view(&c, 1), unit, unit + 1);
    }
    pass.out.EndUnnoted(pass[at].end);
    return at + 1;
}

}  // namespace nlpda_tool::normalise
