// SPDX-License-Identifier: GPL-3.0-or-later
// In an address, a postal code of four digits is said in pairs, as Danes
// say it: «1456 København» fjorten seks en halvtreds København.
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kPostalCodeDigits = 4;
constexpr std::size_t kPairDigits = 2;

}  // namespace

std::size_t ReadPostalCode(Pass &pass, std::size_t at) {
    if (pass.mode != PassMode::kAddress || !pass.IsNumberOf(at, kPostalCodeDigits)) return kNoPiece;
    if (pass.IsMarkIn(at + 1, u".,") && pass.IsNumber(at + 2)) return kNoPiece;
    const std::u16string_view digits = pass.Text(at);
    pass.words.clear();
    pass.numbers.Pair(digits.substr(0, kPairDigits), &pass.words);
    pass.numbers.Pair(digits.substr(kPairDigits), &pass.words);
    pass.out.Begin(pass[at].begin);
    pass.out.Words(pass.words, pass[at].begin, pass[at].end);
    pass.out.End(pass[at].end, Reading::kAddress);
    return at + 1;
}

}  // namespace nlpda_tool::normalise
