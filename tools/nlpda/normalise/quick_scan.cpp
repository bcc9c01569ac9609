// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/quick_scan.h"

#include <array>

#include "normalise/abbreviation_lookup.h"
#include "normalise/normalise_tables.h"
#include "text/case_folding.h"

namespace nlpda_tool::normalise {
namespace {

// The longest word part of an abbreviation before a "." («ekskl.»), and so
// the longest word after which a "." may be one.
constexpr std::size_t LongestAbbreviationPart() {
    std::size_t longest = 0;
    for (const Abbreviation &row : kAbbreviations) {
        std::size_t part = 0;
        for (const char16_t unit : row.written) {
            part = unit == u'.' ? 0 : part + 1;
            longest = part > longest ? part : longest;
        }
    }
    return longest;
}
constexpr std::size_t kLongestAbbreviationPart = LongestAbbreviationPart();
constexpr std::u16string_view kRomanLetters = u"IVXLC";
// The words «pr» and «per» start a unit read with «per» («pr. m²»).
constexpr std::u16string_view kPerWords[] = {u"pr", kPerWord};
// Marks outside ASCII that the module claims and no rule reads by themselves.
constexpr std::u16string_view kPassedMarks = u"‘’“”—°℃℉";
constexpr std::u16string_view kAsciiTriggers = u"+$@&=%/<>~#";
constexpr char16_t kAsciiEnd = 0x80;
// The longest word that may be a trigger word («per»); longer ones are
// looked at only when they may be a Roman numeral.
constexpr std::size_t kLongestTriggerWord = 3;

bool IsRomanNumeral(std::u16string_view word) {
    return !word.empty() && word.find_first_not_of(kRomanLetters) == std::u16string_view::npos;
}

bool IsLower(std::u16string_view word, std::u16string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (FoldCase(word[i]) != lower[i]) return false;
    return true;
}

// Whether the word [begin, end) asks for the rules; the word before it is
// [previous_begin, previous_end).
bool WordTriggers(std::u16string_view text, std::size_t begin, std::size_t end, std::size_t previous_begin,
                  std::size_t previous_end) {
    const std::u16string_view word = text.substr(begin, end - begin);
    for (const Abbreviation *row : kUndottedAbbreviations)
        if (IsLower(word, row->written)) return true;
    for (const std::u16string_view per : kPerWords)
        if (IsLower(word, per)) return true;
    // «Christian IV»: a numeral after a regnal name.
    if (!IsRomanNumeral(word) || previous_end <= previous_begin) return false;
    const std::u16string_view previous = text.substr(previous_begin, previous_end - previous_begin);
    for (const std::u16string_view name : kRegnalNames)
        if (previous == name) return true;
    return false;
}

}  // namespace

QuickScan::QuickScan(const ClaimedLetters &claimed) {
    for (char16_t unit = 0; unit < kTableSize; ++unit) {
        const ClaimedLetters::UnitClass &c = claimed.ClassOf(unit);
        UnitKind kind = UnitKind::kTrigger;
        switch (c.kind) {
            case PieceKind::kWord: kind = c.letters == kOnlyClaimed ? UnitKind::kLetter : UnitKind::kTrigger; break;
            case PieceKind::kNumber: kind = UnitKind::kTrigger; break;
            case PieceKind::kSpace: kind = c.letters == kForeignSpace ? UnitKind::kTrigger : UnitKind::kPass; break;
            case PieceKind::kMark:
                if (unit == u'.') kind = UnitKind::kPeriod;
                else if (unit < kAsciiEnd) kind = kAsciiTriggers.find(unit) == std::u16string_view::npos ? UnitKind::kPass : UnitKind::kTrigger;
                else kind = kPassedMarks.find(unit) == std::u16string_view::npos ? UnitKind::kTrigger : UnitKind::kPass;
                break;
        }
        kinds_[unit] = kind;
    }
}

QuickScan::UnitKind QuickScan::KindBeyondTable(char16_t unit) {
    return kPassedMarks.find(unit) == std::u16string_view::npos ? UnitKind::kTrigger : UnitKind::kPass;
}

bool QuickScan::MayNeedNormalising(std::u16string_view text) const {
    std::size_t word_begin = 0;
    std::size_t word_end = 0;  // the last word seen: [word_begin, word_end)
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size;) {
        switch (KindOf(text[at])) {
            case UnitKind::kLetter: {
                const std::size_t begin = at;
                while (at < size && text[at] < kTableSize && kinds_[text[at]] == UnitKind::kLetter) ++at;
                const char16_t first = FoldCase(text[begin]);
                const bool looked_at = (at - begin <= kLongestTriggerWord && (first == u'f' || first == u'p')) ||
                                       kRomanLetters.find(text[begin]) != std::u16string_view::npos;
                if (looked_at && WordTriggers(text, begin, at, word_begin, word_end)) return true;
                word_begin = begin;
                word_end = at;
                continue;
            }
            case UnitKind::kTrigger: return true;
            case UnitKind::kPeriod:
                if (word_end == at && word_end - word_begin <= kLongestAbbreviationPart) return true;
                if (at + 1 < size && KindOf(text[at + 1]) != UnitKind::kPass && KindOf(text[at + 1]) != UnitKind::kPeriod)
                    return true;
                break;
            case UnitKind::kPass: break;
        }
        ++at;
    }
    return false;
}

}  // namespace nlpda_tool::normalise
