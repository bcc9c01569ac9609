// SPDX-License-Identifier: GPL-3.0-or-later
// Initials before a name: «H.C. Andersen», «A. P. Møller». The letters stay,
// their dots go, so that no pause comes between a name and its initials.
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

bool IsInitial(const Pass &pass, std::size_t i) {
    return pass.IsWord(i) && pass[i].size() == 1 && pass.StartsCapital(i) && pass.IsMark(i + 1, u'.');
}

}  // namespace

std::size_t ReadInitials(Pass &pass, std::size_t at) {
    if (!IsInitial(pass, at)) return kNoPiece;
    if (at > 0 && !pass.IsSpace(at - 1) && !pass.IsMarkIn(at - 1, u"(\"“")) return kNoPiece;
    std::size_t last = at;
    std::size_t next = pass.SkipBlank(at + 2);
    while (IsInitial(pass, next)) {
        last = next;
        next = pass.SkipBlank(next + 2);
    }
    if (!pass.StartsCapital(next) || pass[next].size() < 2) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    for (std::size_t i = at; i <= last; i = pass.SkipBlank(i + 2))
        pass.out.Words(pass.Text(i), pass[i].begin, pass[i + 1].end);
    pass.out.End(pass[last + 1].end, Reading::kInitials);
    return last + 2;
}

}  // namespace nlpda_tool::normalise
