// SPDX-License-Identifier: GPL-3.0-or-later
// Fractions: the numerator as a number, the denominator from the table
// («3/4» tre fjerdedele, «½» en halv); «1½» halvanden, «2½» to og en halv.
#include "normalise/normalise_tables.h"
#include "normalise/quantities.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

// The result points into the constant table, so it stays valid. A value with no row, such as 11,
// gives null, and ReadFraction then refuses the piece.
const Denominator *FindDenominator(unsigned value) {
    for (const Denominator &row : kDenominators)
        if (row.value == value) return &row;
    return nullptr;
}

// One UTF-16 unit is enough to compare, since each character in kVulgarFractions fits in a single
// unit.
const VulgarFraction *VulgarAt(const Pass &pass, std::size_t i) {
    if (!pass.Is(i, PieceKind::kMark) || pass[i].size() != 1) return nullptr;
    const char16_t c = pass.WholeText()[pass[i].begin];
    for (const VulgarFraction &row : kVulgarFractions)
        if (row.character == c) return &row;
    return nullptr;
}

// «en halv», «tre fjerdedele».
void SayFraction(Pass &pass, unsigned numerator, const Denominator &denominator, std::u16string *words) {
    pass.numbers.Cardinal(DigitsOf(numerator), words);
    AppendWords(numerator == 1 ? denominator.one : denominator.many, words);
}

// The unit after a fraction, in the form for its value: one below two.
std::size_t WriteUnitAfter(Pass &pass, std::size_t after, bool below_two) {
    const NumberSuffix suffix = ParseSuffix(pass, after);
    // With neither a unit nor a currency the index comes back unchanged, so the caller's piece
    // ends at the fraction itself.
    if (suffix.unit == nullptr && suffix.currency == nullptr) return after;
    std::u16string_view word;
    if (suffix.unit != nullptr)
        word = below_two ? suffix.unit->one : suffix.unit->many;
    else
        word = below_two ? suffix.currency->one : suffix.currency->many;
    pass.out.Words(word, pass.UnitAt(suffix.first), pass.UnitBefore(suffix.end));
    return suffix.end;
}

}  // namespace

std::size_t ReadFraction(Pass &pass, std::size_t at) {
    std::u16string &words = pass.words;
    // The buffer is shared through the pass and the number readings below append to it, so old
    // words must go first.
    words.clear();
    // A fraction character, alone or after a whole number.
    const VulgarFraction *vulgar = VulgarAt(pass, at);
    // The assignment runs only when no fraction character stands at the start and a number does.
    // After this line a non-null vulgar covers both «½» and «2½», and whole tells them apart.
    const bool whole = vulgar == nullptr && pass.IsNumber(at) && (vulgar = VulgarAt(pass, at + 1)) != nullptr;
    if (vulgar != nullptr) {
        const Denominator *denominator = FindDenominator(vulgar->denominator);
        if (denominator == nullptr) return kNoPiece;
        const std::size_t fraction_at = whole ? at + 1 : at;
        bool below_two = !whole;
        // «halvanden» already holds the one, so neither the whole number nor «og» is said, and a
        // unit after it takes its singular form.
        if (whole && pass.Text(at) == u"1" && vulgar->numerator == 1 && vulgar->denominator == 2) {
            words.assign(kOneAndAHalfWord);
            below_two = true;
        } else {
            if (whole) {
                pass.numbers.Whole(pass.Text(at), &words);
                AppendWords(kAndWord, &words);
            }
            SayFraction(pass, vulgar->numerator, *denominator, &words);
        }
        // Output begins only once every refusal is behind, so returning kNoPiece leaves no
        // half-written piece.
        pass.out.Begin(pass[at].begin);
        pass.out.Words(words, pass[at].begin, pass[fraction_at].end);
        const std::size_t end = WriteUnitAfter(pass, fraction_at + 1, below_two);
        pass.out.End(pass.UnitBefore(end), Reading::kFraction);
        return end;
    }
    // «3/4»: a number, a slash, a number in the table.
    unsigned numerator = 0;
    unsigned value = 0;
    if (!pass.IsNumber(at) || !pass.IsMark(at + 1, u'/') || !pass.IsNumber(at + 2) ||
        !SmallValue(pass.Text(at), &numerator) || !SmallValue(pass.Text(at + 2), &value))
        return kNoPiece;
    // «3/4/2024» and «3/4-2024» are refused here, before 4 is looked up as a denominator.
    if (pass.IsMarkIn(at + 3, u"/-") && pass.IsNumber(at + 4)) return kNoPiece;  // a date
    const Denominator *denominator = FindDenominator(value);
    if (denominator == nullptr || numerator == 0) return kNoPiece;
    pass.numbers.Cardinal(pass.Text(at), &words);
    AppendWords(numerator == 1 ? denominator->one : denominator->many, &words);
    pass.out.Begin(pass[at].begin);
    pass.out.Words(words, pass[at].begin, pass[at + 2].end);
    // The value is below two when the numerator is less than twice the denominator: 7/4 gives 7 <
    // 8 and the singular, 8/4 the plural. The table ends at 1000, so the doubling cannot overflow.
    const std::size_t end = WriteUnitAfter(pass, at + 3, numerator < 2 * value);
    pass.out.End(pass.UnitBefore(end), Reading::kFraction);
    return end;
}

}  // namespace nlpda_tool::normalise
