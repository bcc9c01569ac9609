// SPDX-License-Identifier: GPL-3.0-or-later
// Ordinals: «N.» before a word that starts with a small letter («2.
// verdenskrig» anden verdenskrig), after «den» at a sentence's end («den
// 3.»), and numbers with an ordinal ending («1ste», «3dje»).
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {

std::size_t ReadOrdinal(Pass &pass, std::size_t at) {
    if (!pass.IsNumber(at) || pass[at].size() > kMaxOrdinalDigits) return kNoPiece;
    std::u16string &words = pass.words;
    if (pass.IsWordIn(at + 1, kOrdinalEndings)) {
        words.clear();
        pass.numbers.Ordinal(pass.Text(at), &words);
        pass.out.Begin(pass[at].begin);
        pass.out.Words(words, pass[at].begin, pass[at + 1].end);
        pass.out.End(pass[at + 1].end, Reading::kOrdinal);
        return at + 2;
    }
    if (!pass.IsMark(at + 1, u'.') || pass.WordBeforeIn(at, kCountCues)) return kNoPiece;
    const std::size_t next = pass.SkipBlank(at + 2);
    if (next == at + 2 && next < pass.size()) return kNoPiece;  // «3.0.html», «3.plads»: no blank, no ordinal
    const bool before_word = pass.StartsSmall(next);
    const bool ends_sentence = pass.EndsSentenceAt(at + 2) || (next != at + 2 && pass.StartsCapital(next));
    if (!before_word && !(ends_sentence && pass.WordBeforeIn(at, kDayCues))) return kNoPiece;
    words.clear();
    pass.numbers.Ordinal(pass.Text(at), &words);
    pass.out.Begin(pass[at].begin);
    pass.out.Words(words, pass[at].begin, pass[at + 1].end);
    // The dot that also ends the sentence stays, for the pause.
    if (!before_word) pass.out.Units(u".", pass[at + 1].begin, pass[at + 1].end);
    pass.out.End(pass[at + 1].end, Reading::kOrdinal);
    return at + 2;
}

}  // namespace nlpda_tool::normalise
