// SPDX-License-Identifier: GPL-3.0-or-later
// An amount written after its currency: «kr. 50» halvtreds kroner, «$10» ti
// dollars, «DKK 1.250,50».
#include "normalise/quantities.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {

// Reads an amount whose currency comes first. pass.out is begun only once a number is found after
// the currency, so each kNoPiece return comes before any words are written.
std::size_t ReadCurrencyFirst(Pass &pass, std::size_t at) {
    std::size_t after = 0;
    const Currency *currency = CurrencyAt(pass, at, &after, true);
    if (currency == nullptr) return kNoPiece;
    const std::size_t amount = pass.SkipBlank(after);
    if (!pass.IsNumber(amount)) return kNoPiece;
    const WrittenNumber number = ParseNumber(pass, amount);
    const NumberSuffix suffix = ParseSuffix(pass, number.end);
    // A scale counts only when the suffix names no currency or unit of its own; otherwise the
    // reading stops at number.end and the suffix stays unread.
    const Scale *scale = suffix.currency == nullptr && suffix.unit == nullptr ? suffix.scale : nullptr;
    const std::size_t end = scale != nullptr ? suffix.end : number.end;
    pass.out.Begin(pass[at].begin);
    WriteMoney(pass, number, scale, *currency, pass[at].begin, pass.UnitBefore(end));
    KeepSentenceDot(pass, end);
    pass.out.End(pass.UnitBefore(end), Reading::kMoney);
    return end;
}

}  // namespace nlpda_tool::normalise
