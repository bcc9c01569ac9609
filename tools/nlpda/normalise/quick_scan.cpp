// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/quick_scan.h"

#include <array>
#include <vector>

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
// The first letters of the short words the scan looks at («fx», «pr», «per»).
constexpr std::u16string_view kShortWordFirsts = u"fFpP";
// The words «pr» and «per» start a unit read with «per» («pr. m²»).
constexpr std::u16string_view kPerWords[] = {u"pr", kPerWord};
// Marks outside ASCII that the module claims and no rule reads by themselves.
constexpr std::u16string_view kPassedMarks = u"‘’“”—°℃℉";
constexpr std::u16string_view kAsciiTriggers = u"+$@&=%/<>~#";
// The longest word that may be a trigger word («per»); longer ones are
// looked at only when they may be a Roman numeral.
constexpr std::size_t kLongestTriggerWord = 3;

// Every short word the scan looks for starts with one of kShortWordFirsts
// and is no longer than kLongestTriggerWord.
constexpr bool FitsTheShortWordLook(std::u16string_view word) {
    return !word.empty() && word.size() <= kLongestTriggerWord &&
           kShortWordFirsts.find(word.front()) != std::u16string_view::npos;
}
constexpr bool ShortWordsAreLookedAt() {
    for (const Abbreviation *row : kUndottedAbbreviations)
        if (!FitsTheShortWordLook(row->written)) return false;
    for (const std::u16string_view per : kPerWords)
        if (!FitsTheShortWordLook(per)) return false;
    return true;
}
static_assert(ShortWordsAreLookedAt());

bool IsLower(std::u16string_view word, std::u16string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (FoldCase(word[i]) != lower[i]) return false;
    return true;
}

// «fx», «pr», «per»: a short word that asks for the rules.
bool IsTriggerWord(std::u16string_view word) {
    for (const Abbreviation *row : kUndottedAbbreviations)
        if (IsLower(word, row->written)) return true;
    for (const std::u16string_view per : kPerWords)
        if (IsLower(word, per)) return true;
    return false;
}

bool IsRegnalName(std::u16string_view word) {
    for (const std::u16string_view name : kRegnalNames)
        if (word == name) return true;
    return false;
}

}  // namespace

QuickScan::QuickScan(const ClaimedLetters &claimed) {
    for (char16_t unit = 0; unit < kTableSize; ++unit) {
        const ClaimedLetters::UnitClass &c = claimed.ClassOf(unit);
        UnitKind kind = UnitKind::kTrigger;
        switch (c.kind) {
            case PieceKind::kWord:
                if (c.letters != kOnlyClaimed)
                    kind = UnitKind::kTrigger;
                else if (kRomanLetters.find(unit) != std::u16string_view::npos)
                    kind = UnitKind::kRomanStart;
                else if (kShortWordFirsts.find(unit) != std::u16string_view::npos)
                    kind = UnitKind::kShortWordStart;
                else
                    kind = UnitKind::kLetter;
                break;
            case PieceKind::kNumber:
                kind = UnitKind::kTrigger;
                break;
            case PieceKind::kSpace:
                kind = c.letters == kForeignSpace ? UnitKind::kTriggerBlank : UnitKind::kBlank;
                break;
            case PieceKind::kMark:
                if (unit == u'.')
                    kind = UnitKind::kPeriod;
                else if (unit < kAsciiEnd)
                    kind =
                        kAsciiTriggers.find(unit) == std::u16string_view::npos ? UnitKind::kPass : UnitKind::kTrigger;
                else
                    kind = kPassedMarks.find(unit) == std::u16string_view::npos ? UnitKind::kTrigger : UnitKind::kPass;
                break;
        }
        kinds_[unit] = kind;
    }
}

QuickScan::UnitKind QuickScan::KindBeyondTable(char16_t unit) {
    if (IsForeignBlank(unit)) return UnitKind::kTriggerBlank;
    return kPassedMarks.find(unit) == std::u16string_view::npos ? UnitKind::kTrigger : UnitKind::kPass;
}

// For the kinds that make a stretch by what stands around them: a "." after
// a word that may be an abbreviation, or before a letter or digit
// («dr.dk»); the first letter of a short word or of a Roman numeral (that
// it is a word's first, TriggersAt has seen).
bool QuickScan::LooksAround(std::u16string_view text, std::size_t at, UnitKind kind) const {
    switch (kind) {
        case UnitKind::kPeriod: {
            // The letters right before it, if they are no more than an abbreviation's.
            std::size_t word = at;
            while (word > 0 && at - word <= kLongestAbbreviationPart && IsLetterAt(text, word - 1)) --word;
            const std::size_t letters = at - word;
            const bool whole_word = word == 0 || !IsLetterAt(text, word - 1);
            if (at == 0 || (letters > 0 && letters <= kLongestAbbreviationPart && whole_word)) return true;
            if (at + 1 == text.size()) return false;
            const UnitKind next = KindOf(text[at + 1]);
            return next != UnitKind::kPass && next != UnitKind::kBlank && next != UnitKind::kPeriod;
        }
        case UnitKind::kShortWordStart: {
            std::size_t end = at + 1;
            for (; IsLetterAt(text, end); ++end)
                if (end - at == kLongestTriggerWord) return false;  // longer than any
            return IsTriggerWord(text.substr(at, end - at));
        }
        case UnitKind::kRomanStart: {
            // «Christian IV»: a numeral after a regnal name.
            std::size_t end = at + 1;
            for (; IsLetterAt(text, end); ++end)
                if (kRomanLetters.find(text[end]) == std::u16string_view::npos) return false;
            // The word before: the letters last seen before this one.
            std::size_t previous_end = at;
            while (previous_end > 0 && !IsLetterAt(text, previous_end - 1)) --previous_end;
            std::size_t previous_begin = previous_end;
            while (previous_begin > 0 && IsLetterAt(text, previous_begin - 1)) --previous_begin;
            return IsRegnalName(text.substr(previous_begin, previous_end - previous_begin));
        }
        default:
            return false;
    }
}

// The start of the token kContextTokens tokens before the one at unit at,
// or floor when that comes first.
std::size_t QuickScan::ContextStart(std::u16string_view text, std::size_t at, std::size_t floor) const {
    std::size_t begin = at;
    for (std::size_t tokens = 0;; ++tokens) {
        while (begin > floor && !IsBlank(KindOf(text[begin - 1]))) --begin;
        if (tokens == kContextTokens || begin == floor) return begin;
        while (begin > floor && IsBlank(KindOf(text[begin - 1]))) --begin;
    }
}

// Where the token past kContextTokens after the last trigger starts, from
// a trigger at unit at on. The tokens are counted with no branch on the
// blanks, which come and go too irregularly to be foretold.
std::size_t QuickScan::StretchEnd(std::u16string_view text, std::size_t at) const {
    std::size_t tokens_after = 0;
    bool after_blank = IsBlank(KindOf(text[at]));
    for (++at; at < text.size(); ++at) {
        const UnitKind kind = KindOf(text[at]);
        const bool blank = IsBlank(kind);
        tokens_after += static_cast<std::size_t>(after_blank && !blank);
        after_blank = blank;
        if (tokens_after > kContextTokens) return at;
        if (TriggersAt(text, at, kind)) tokens_after = 0;
    }
    return text.size();
}

// Two states: between stretches only a trigger is looked for (and most
// units are none, which the loop foretells well); in one, the tokens after
// its last trigger are counted too, until the stretch ends.
void QuickScan::FindStretches(std::u16string_view text, std::vector<Stretch> *out) const {
    out->clear();
    const std::size_t size = text.size();
    for (std::size_t at = 0;;) {
        while (at < size && !TriggersAt(text, at, KindOf(text[at]))) ++at;
        if (at == size) return;
        const std::size_t floor = out->empty() ? 0 : out->back().end;
        const std::size_t begin = ContextStart(text, at, floor);
        if (out->empty() || begin > floor) out->push_back({begin, size});  // else the stretch before goes on
        at = StretchEnd(text, at);
        out->back().end = at;
    }
}

}  // namespace nlpda_tool::normalise
