// SPDX-License-Identifier: GPL-3.0-or-later
// Years and decades. A four-digit number is a year only with a cue: a word
// before it («i», «år», «fra», «til», «siden», «før», «efter»), a month
// name before it, or a decade ending after it.
#include "normalise/calendar_words.h"
#include "normalise/normalise_tables.h"
#include "normalise/rules.h"
#include "text/case_folding.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kShortDecadeDigits = 2;
constexpr std::u16string_view kApostrophes = u"'’";

bool IsYearNumber(const Pass &pass, std::size_t i) {
    unsigned value = 0;
    return pass.IsNumberOf(i, kYearDigits) && SmallValue(pass.Text(i), &value) && value >= kFirstYear &&
           value <= kLastYear;
}

// The decade form of the reading's last word: «halvfems» + «erne»,
// «tyve» + «rne», «tres» as «tress» + «erne».
void AddDecadeSuffix(std::u16string_view suffix, std::u16string *words) {
    const std::size_t last_blank = words->rfind(u' ');
    const std::size_t start = last_blank == std::u16string::npos ? 0 : last_blank + 1;
    const std::u16string_view last = std::u16string_view(*words).substr(start);
    for (const DecadeForm &form : kDecadeForms) {
        if (last == form.word) {
            words->replace(start, std::u16string::npos, form.stem);
            break;
        }
    }
    if (!words->empty() && words->back() == u'e' && suffix.front() == u'e') suffix.remove_prefix(1);
    words->append(suffix);
}

}  // namespace

std::size_t ReadYear(Pass &pass, std::size_t at) {
    if (!IsYearNumber(pass, at)) return kNoPiece;
    if (!pass.WordBeforeIn(at, kYearCues) && !MonthBefore(pass, at)) return kNoPiece;
    // «i 1990,5» and «1.250» are numbers; «i 2000 kr.» the suffix rule took.
    if (pass.IsMark(at + 1, u',') && pass.IsNumber(at + 2)) return kNoPiece;
    if (pass.IsMark(at + 1, u'.') && pass.IsNumber(at + 2)) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.words.clear();
    pass.numbers.Year(pass.Text(at), &pass.words);
    pass.out.Words(pass.words, pass[at].begin, pass[at].end);
    pass.out.End(pass[at].end, Reading::kYear);
    return at + 1;
}

std::size_t ReadDecade(Pass &pass, std::size_t at) {
    const bool full = pass.IsNumberOf(at, kYearDigits);
    if (!full && !pass.IsNumberOf(at, kShortDecadeDigits)) return kNoPiece;
    std::size_t suffix = kNoPiece;
    bool century = false;
    if (pass.IsMarkIn(at + 1, kApostrophes) && pass.IsWordIn(at + 2, kDecadeSuffixes)) {
        suffix = at + 2;
    } else if (pass.IsWordIn(at + 1, kDecadeSuffixes)) {
        suffix = at + 1;
    } else if (full && pass.IsMark(at + 1, u'-') && pass.IsWordIn(at + 2, kCenturySuffixes)) {
        suffix = at + 2;
        century = true;
    } else {
        return kNoPiece;
    }
    pass.out.Begin(pass[at].begin);
    std::u16string &words = pass.words;
    words.clear();
    if (full)
        pass.numbers.Year(pass.Text(at), &words);
    else
        pass.numbers.Cardinal(pass.Text(at), &words);
    const std::u16string ending = FoldCase(pass.Text(suffix));
    if (century)
        AppendWords(ending, &words);
    else
        AddDecadeSuffix(ending, &words);
    pass.out.Words(words, pass[at].begin, pass[suffix].end);
    pass.out.End(pass[suffix].end, Reading::kDecade);
    return suffix + 1;
}

}  // namespace nlpda_tool::normalise
