// SPDX-License-Identifier: GPL-3.0-or-later
// Signed numbers: «-5 grader» minus fem grader, «+3» plus tre. A sign counts
// only where a number starts: at the text's start, after white space or an
// opening bracket, and right before the digits.
#include "normalise/normalise_tables.h"
#include "normalise/quantities.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::u16string_view kBeforeSign = u"([{/\"“‘";

}  // namespace

std::size_t ReadSignedNumber(Pass &pass, std::size_t at) {
    const bool minus = pass.IsMarkIn(at, kMinusSigns);
    if ((!minus && !pass.IsMark(at, u'+')) || !pass.IsNumber(at + 1)) return kNoPiece;
    if (at > 0 && !pass.IsSpace(at - 1) && !pass.IsMarkIn(at - 1, kBeforeSign)) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.out.Words(minus ? kMinusWord : kPlusWord, pass[at].begin, pass[at].end);
    const std::size_t end = WriteQuantityAt(pass, at + 1);
    pass.out.End(pass.UnitBefore(end), Reading::kSign);
    return end;
}

}  // namespace nlpda_tool::normalise
