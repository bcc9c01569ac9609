// SPDX-License-Identifier: GPL-3.0-or-later
// Telephone numbers are said in pairs of digits («12 34 56 78»: tolv fire en
// tredive ...), a country code as a number after «plus».
#include <vector>

#include "normalise/normalise_tables.h"
#include "normalise/rules.h"

namespace nlpda_tool::normalise {
namespace {

constexpr std::size_t kMaxCountryCodeDigits = 3;
constexpr std::size_t kDanishNumberDigits = 8;
constexpr std::size_t kWrittenPairs = 4;
constexpr std::size_t kPairDigits = 2;
constexpr std::size_t kMaxGroups = 8;

// A single blank or a dash between two groups of digits.
bool IsGroupSeparator(const Pass &pass, std::size_t i) {
    if (pass.IsMark(i, u'-')) return true;
    return pass.IsSpace(i) && pass[i].size() == 1 && pass.WholeText()[pass[i].begin] != u'\n';
}

// The number pieces of the groups from piece first on.
std::vector<std::size_t> GroupsFrom(const Pass &pass, std::size_t first) {
    std::vector<std::size_t> groups{first};
    for (std::size_t next = first + 1;
         groups.size() < kMaxGroups && IsGroupSeparator(pass, next) && pass.IsNumber(next + 1); next += 2)
        groups.push_back(next + 1);
    return groups;
}

void SayGroup(Pass &pass, std::u16string_view digits, std::u16string *words) {
    if (digits.size() % kPairDigits != 0) {
        pass.numbers.DigitByDigit(digits, words);
        return;
    }
    for (std::size_t at = 0; at < digits.size(); at += kPairDigits)
        pass.numbers.Pair(digits.substr(at, kPairDigits), words);
}

// A telephone cue just before the number, or before a «på» or «til» before it
// («ring på 12 34 56 78»).
bool TelephoneCueBefore(const Pass &pass, std::size_t at) {
    if (pass.WordBeforeIn(at, kTelephoneCues)) return true;
    const std::size_t word = pass.WordPieceBefore(at);
    return word != kNoPiece && pass.IsWordIn(word, kTelephoneLinks) && pass.WordBeforeIn(word, kTelephoneCues);
}

}  // namespace

std::size_t ReadTelephone(Pass &pass, std::size_t at) {
    const bool plus = pass.IsMark(at, u'+');
    std::size_t first = at;
    if (plus) {
        if (!pass.IsNumber(at + 1) || pass[at + 1].size() > kMaxCountryCodeDigits) return kNoPiece;
        if (!IsGroupSeparator(pass, at + 2) || !pass.IsNumber(at + 3)) return kNoPiece;
        first = at + 3;
    } else if (!pass.IsNumber(at)) {
        return kNoPiece;
    } else if (!(pass[at].size() == kPairDigits && IsGroupSeparator(pass, at + 1) &&
                 pass.IsNumberOf(at + 2, kPairDigits)) &&
               !TelephoneCueBefore(pass, at)) {
        return kNoPiece;  // neither written in pairs nor after a cue
    }
    std::vector<std::size_t> groups = GroupsFrom(pass, first);
    std::size_t digits = 0;
    bool all_pairs = true;
    for (const std::size_t group : groups) {
        digits += pass[group].size();
        all_pairs = all_pairs && pass[group].size() == kPairDigits;
    }
    const bool written_in_pairs = all_pairs && groups.size() == kWrittenPairs && !pass.IsMark(first + 1, u'-');
    const bool cued = plus || TelephoneCueBefore(pass, at);
    if (!written_in_pairs && !(cued && digits >= kDanishNumberDigits)) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    std::u16string &words = pass.words;
    // Each part stands for itself and the blank or dash after it.
    if (plus) {
        words.assign(kPlusWord);
        pass.numbers.Cardinal(pass.Text(at + 1), &words);
        pass.out.Words(words, pass[at].begin, pass[first].begin);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        words.clear();
        SayGroup(pass, pass.Text(groups[i]), &words);
        const std::size_t end = i + 1 < groups.size() ? pass[groups[i + 1]].begin : pass[groups[i]].end;
        pass.out.Words(words, pass[groups[i]].begin, end);
    }
    const std::size_t end = groups.back() + 1;
    pass.out.End(pass.UnitBefore(end), Reading::kTelephone);
    return end;
}

}  // namespace nlpda_tool::normalise
