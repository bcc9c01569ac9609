// SPDX-License-Identifier: GPL-3.0-or-later
// Number compounds: «10-årig» ti årig, «3-værelses» tre værelses; and a
// word joined to a number, «COVID-19», whose dash becomes a blank.
#include "normalise/rules.h"

namespace nlpda_tool::normalise {

std::size_t ReadCompound(Pass &pass, std::size_t at) {
    if (!pass.IsNumber(at) || !pass.IsMark(at + 1, u'-') || !pass.IsWord(at + 2)) return kNoPiece;
    pass.words.clear();
    pass.numbers.Whole(pass.Text(at), &pass.words);
    pass.out.Begin(pass[at].begin);
    pass.out.Words(pass.words, pass[at].begin, pass[at + 1].end);
    pass.out.End(pass[at + 1].end, Reading::kCompound);
    return at + 2;
}

std::size_t ReadWordNumberJoin(Pass &pass, std::size_t at) {
    if (at == 0 || !pass.IsWord(at - 1) || !pass.IsMark(at, u'-') || !pass.IsNumber(at + 1)) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.out.Units(u" ", pass[at].begin, pass[at].end);
    pass.out.EndUnnoted(pass[at].end);
    return at + 1;
}

}  // namespace nlpda_tool::normalise
