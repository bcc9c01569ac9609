// SPDX-License-Identifier: GPL-3.0-or-later
// Abbreviations from the table: «f.eks.» for eksempel. The parts of one are
// words with a "." after each («d.v.s.»); the longest that the table holds
// wins. A "." that also ends the text stays, for the pause.
#include <algorithm>
#include <string_view>

#include "normalise/abbreviation_lookup.h"
#include "normalise/rules.h"
#include "text/case_folding.h"

namespace nlpda_tool::normalise {

const Abbreviation *FindAbbreviation(std::u16string_view written) {
    const auto row = std::lower_bound(std::begin(kAbbreviations), std::end(kAbbreviations), written,
                                      [](const Abbreviation &a, std::u16string_view b) { return a.written < b; });
    if (row == std::end(kAbbreviations) || row->written != written) return nullptr;
    return &*row;
}

namespace {

// The word before an address's side («2. th.»): a floor.
bool AfterFloor(const Pass &pass, std::size_t at) {
    const std::size_t before = pass.Before(at);
    return before != kNoPiece && before > 0 && pass.IsMark(before, u'.') && pass.IsNumber(before - 1);
}

bool Applies(const Pass &pass, const Abbreviation &abbreviation, std::size_t at, std::size_t end) {
    switch (abbreviation.use) {
        case AbbreviationUse::kAlways:
        case AbbreviationUse::kMayEndSentence:
            return true;
        case AbbreviationUse::kBeforeNumber:
            return pass.IsNumber(pass.SkipBlank(end));
        case AbbreviationUse::kAddress:
            return pass.mode == PassMode::kAddress || AfterFloor(pass, at);
    }
    return false;
}

// A written form being put together, folded: on the stack, no longer than
// the longest in the table (one longer than that is none of them).
class WrittenForm {
  public:
    void Append(std::u16string_view units) {
        for (const char16_t unit : units) {
            if (size_ == kLongestAbbreviation) {
                too_long_ = true;
                return;
            }
            units_[size_++] = FoldCase(unit);
        }
    }
    const Abbreviation *Find() const {
        return too_long_ ? nullptr : FindAbbreviation(std::u16string_view(units_, size_));
    }

  private:
    char16_t units_[kLongestAbbreviation];
    std::size_t size_ = 0;
    bool too_long_ = false;
};

}  // namespace

std::size_t ReadAbbreviation(Pass &pass, std::size_t at) {
    if (!pass.IsWord(at)) return kNoPiece;
    if (at > 0 && pass.IsMark(at - 1, u'.') && at > 1 && pass.IsWord(at - 2)) return kNoPiece;  // inside another
    const Abbreviation *found = nullptr;
    std::size_t found_end = kNoPiece;
    if (!pass.IsMark(at + 1, u'.')) {
        // Written without a dot: «fx».
        for (const Abbreviation *row : kUndottedAbbreviations) {
            if (pass.IsWordLower(at, row->written)) {
                found = row;
                found_end = at + 1;
            }
        }
        if (found == nullptr) return kNoPiece;
    }
    WrittenForm written;
    written.Append(pass.Text(at));
    std::size_t next = at + 1;
    for (std::size_t parts = 1; parts <= kMaxAbbreviationParts && pass.IsMark(next, u'.'); ++parts) {
        written.Append(u".");
        if (const Abbreviation *row = written.Find();
            row != nullptr && !pass.IsWord(next + 1) && !pass.IsNumber(next + 1)) {
            found = row;
            found_end = next + 1;
        }
        if (!pass.IsWord(next + 1)) break;
        written.Append(pass.Text(next + 1));
        next += 2;
    }
    if (found == nullptr || pass.IsWord(found_end) || pass.IsNumber(found_end) || !Applies(pass, *found, at, found_end))
        return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.out.Words(found->spoken, pass[at].begin, pass.UnitBefore(found_end));
    const bool dotted = pass.IsMark(found_end - 1, u'.');
    const std::size_t after = pass.SkipBlank(found_end);
    const bool sentence_ends = pass.EndsSentenceAt(found_end) || (found->use == AbbreviationUse::kMayEndSentence &&
                                                                  after != found_end && pass.StartsCapital(after));
    if (dotted && sentence_ends) pass.out.Units(u".", pass[found_end - 1].begin, pass[found_end - 1].end);
    pass.out.End(pass.UnitBefore(found_end), Reading::kAbbreviation);
    return found_end;
}

}  // namespace nlpda_tool::normalise
