// SPDX-License-Identifier: GPL-3.0-or-later
// Regnal numbers: a Roman numeral or «N.» after a regnal name is «den» and
// an ordinal: «Christian IV» Christian den fjerde, «Margrethe 2.» Margrethe
// den anden.
#include <string>

#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

struct RomanDigit {
    char16_t letter;
    unsigned value;
};
constexpr std::size_t kMaxRomanLetters = 8;  // «XXXVIII»
constexpr RomanDigit kRomanDigits[] = {{u'I', 1}, {u'V', 5}, {u'X', 10}, {u'L', 50}, {u'C', 100}};
// The canonical spellings of 1..kMaxRegnalNumber are made from these, so
// «IIII» or «VX» is no numeral.
struct RomanPart {
    unsigned value;
    std::u16string_view letters;
};
constexpr RomanPart kRomanParts[] = {{50, u"L"}, {40, u"XL"}, {10, u"X"}, {9, u"IX"}, {5, u"V"}, {4, u"IV"}, {1, u"I"}};

unsigned DigitValue(char16_t letter) {
    for (const RomanDigit &digit : kRomanDigits)
        if (digit.letter == letter) return digit.value;
    return 0;
}

std::u16string RomanOf(unsigned value) {
    std::u16string letters;
    for (const RomanPart &part : kRomanParts)
        for (; value >= part.value; value -= part.value) letters.append(part.letters);
    return letters;
}

// The value of a canonical Roman numeral up to kMaxRegnalNumber, or 0.
unsigned RomanValue(std::u16string_view letters) {
    if (letters.empty() || letters.size() > kMaxRomanLetters) return 0;
    unsigned total = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const unsigned value = DigitValue(letters[i]);
        if (value == 0) return 0;
        const unsigned next = i + 1 < letters.size() ? DigitValue(letters[i + 1]) : 0;
        if (value < next)
            total -= value;
        else
            total += value;
    }
    if (total == 0 || total > kMaxRegnalNumber || RomanOf(total) != letters) return 0;
    return total;
}

bool IsRegnalName(const Pass &pass, std::size_t i) {
    if (!pass.IsWord(i)) return false;
    const std::u16string_view word = pass.Text(i);
    for (const std::u16string_view name : kRegnalNames)
        if (word == name) return true;
    return false;
}

void WriteRegnal(Pass &pass, std::u16string_view digits, std::size_t begin, std::size_t end) {
    pass.words.assign(kTheWord);
    pass.numbers.Ordinal(digits, &pass.words);
    pass.out.Words(pass.words, begin, end);
}

}  // namespace

std::size_t ReadRegnalNumber(Pass &pass, std::size_t at) {
    const std::size_t numeral = at + 2;
    if (!pass.IsSpace(at + 1) || pass.SkipBlank(at + 1) != numeral) return kNoPiece;
    if (pass.IsWord(numeral)) {
        // The numeral first: most capitalised words before a capital are no regnal names.
        const unsigned value = RomanValue(pass.Text(numeral));
        if (value == 0 || !IsRegnalName(pass, at)) return kNoPiece;
        pass.out.Begin(pass[numeral].begin);
        WriteRegnal(pass, DigitsOf(value), pass[numeral].begin, pass[numeral].end);
        pass.out.End(pass[numeral].end, Reading::kRegnal);
        return numeral + 1;
    }
    if (!pass.IsNumber(numeral) || !pass.IsMark(numeral + 1, u'.') || pass[numeral].size() > 2 ||
        !IsRegnalName(pass, at))
        return kNoPiece;
    pass.out.Begin(pass[numeral].begin);
    WriteRegnal(pass, pass.Text(numeral), pass[numeral].begin, pass[numeral + 1].end);
    if (pass.EndsSentenceAt(numeral + 2)) pass.out.Units(u".", pass[numeral + 1].begin, pass[numeral + 1].end);
    pass.out.End(pass[numeral + 1].end, Reading::kRegnal);
    return numeral + 2;
}

}  // namespace nlpda_tool::normalise
