// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers with dots that are neither thousands nor a date nor a time: a
// version «4.2.12», «2.06» or an address «192.168.1.1», said part by part
// with «punktum» between.
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::u16string_view kDotWord = u"punktum";
constexpr std::size_t kMinParts = 3;
constexpr std::size_t kGroupDigits = 3;

}  // namespace

std::size_t ReadDottedNumbers(Pass &pass, std::size_t at) {
    std::size_t end = at + 1;
    std::size_t parts = 1;
    bool thousands = pass[at].size() <= kGroupDigits;
    while (pass.IsMark(end, u'.') && pass.IsNumber(end + 1)) {
        thousands = thousands && pass[end + 1].size() == kGroupDigits;
        ++parts;
        end += 2;
    }
    if (parts < kMinParts || thousands) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    for (std::size_t i = at; i < end; i += 2) {
        pass.words.clear();
        if (i > at) pass.words.assign(kDotWord);
        pass.numbers.Whole(pass.Text(i), &pass.words);
        pass.out.Words(pass.words, i > at ? pass[i - 1].begin : pass[i].begin, pass[i].end);
    }
    pass.out.End(pass.UnitBefore(end), Reading::kNumber);
    return end;
}

std::size_t ReadDottedPair(Pass &pass, std::size_t at) {
    if (!pass.IsNumber(at) || !pass.IsMark(at + 1, u'.') || !pass.IsNumber(at + 2)) return kNoPiece;
    // «1.250» is a number with a thousands dot.
    if (pass[at].size() <= kGroupDigits && pass[at + 2].size() == kGroupDigits) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.words.clear();
    pass.numbers.Whole(pass.Text(at), &pass.words);
    pass.out.Words(pass.words, pass[at].begin, pass[at].end);
    pass.words.assign(kDotWord);
    pass.numbers.Whole(pass.Text(at + 2), &pass.words);
    pass.out.Words(pass.words, pass[at + 1].begin, pass[at + 2].end);
    pass.out.End(pass[at + 2].end, Reading::kNumber);
    return at + 3;
}

}  // namespace nlpda_tool::normalise
