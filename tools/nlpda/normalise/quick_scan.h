// SPDX-License-Identifier: GPL-3.0-or-later
// A scan that finds, a unit at a time and without cutting pieces, the
// stretches of a text that may hold anything the normaliser rewrites: most
// of a text holds nothing, and is passed on as it is, with no pieces cut nor
// rules asked. It errs only towards yes: outside its stretches no rule
// fires, and inside one the rules read as they would over the whole text
// (the normaliser's fuzz target holds the two together).
//
// What makes a unit a trigger: a digit; a unit that is no letter of the
// module's class and no ASCII mark the rules pass over; one of
// + $ @ & = % / < > ~ #; a "." after a word short enough to be an
// abbreviation or an initial, or before a letter or digit («dr.dk»); the
// words «fx», «pr», «per»; a word of Roman numeral letters after a regnal
// name («Christian IV»). A stretch reaches kContextTokens blank-separated
// tokens before its first trigger and after its last one (the rules look
// that far at most: a cue word before a number, the month after a day),
// and begins and ends where a token begins, so that it is cut into the same
// pieces as the whole text is; stretches closer than that are one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {

// Units [begin, end) of a text.
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class QuickScan {
  public:
    // The tokens of context on either side of a stretch's triggers.
    static constexpr std::size_t kContextTokens = 4;

    explicit QuickScan(const ClaimedLetters &claimed);
    // The stretches of text to normalise, in text order, replacing what
    // *out held; none when nothing needs it.
    void FindStretches(std::u16string_view text, std::vector<Stretch> *out) const;

    // What a unit asks of the scan. Of the module's letters, the first of a
    // word that starts with f or p («fx», «per») or with a Roman numeral
    // letter («IV») is looked at.
    // The kinds that never make a stretch come first, then those that always
    // do, then those that do by what stands around them, so that the scan
    // tells them apart with a comparison or two; the blanks meet in between.
    enum class UnitKind : unsigned char {
        kPass,
        kLetter,
        kBlank,
        kTriggerBlank,
        kTrigger,
        kShortWordStart,
        kRomanStart,
        kPeriod,
    };
    static bool IsQuiet(UnitKind kind) { return kind <= UnitKind::kBlank; }
    static bool IsBlank(UnitKind kind) { return kind == UnitKind::kBlank || kind == UnitKind::kTriggerBlank; }
    static bool IsLetter(UnitKind kind) {
        constexpr unsigned kLetterKinds = 1U << static_cast<unsigned>(UnitKind::kLetter) |
                                          1U << static_cast<unsigned>(UnitKind::kShortWordStart) |
                                          1U << static_cast<unsigned>(UnitKind::kRomanStart);
        return ((kLetterKinds >> static_cast<unsigned>(kind)) & 1U) != 0;
    }

  private:
    static constexpr char16_t kTableSize = ClaimedLetters::kTableSize;
    UnitKind KindOf(char16_t unit) const { return unit < kTableSize ? kinds_[unit] : KindBeyondTable(unit); }
    // Whether the unit is a letter of the module's class (none is beyond the table).
    bool IsLetterUnit(char16_t unit) const { return unit < kTableSize && IsLetter(kinds_[unit]); }
    // Whether text[at] is such a letter; false past the text's end (and at
    // at = -1, which wraps past it).
    bool IsLetterAt(std::u16string_view text, std::size_t at) const {
        return at < text.size() && IsLetterUnit(text[at]);
    }
    // Whether the unit at, of the kind given, makes a stretch. Inline, as
    // the scan asks it of every unit: the most are quiet, and a letter that
    // may begin a word the scan looks at is most often inside another.
    bool TriggersAt(std::u16string_view text, std::size_t at, UnitKind kind) const {
        if (IsQuiet(kind)) return false;
        if (kind <= UnitKind::kTrigger) return true;
        if (kind != UnitKind::kPeriod && IsLetterAt(text, at - 1)) return false;
        return LooksAround(text, at, kind);
    }
    bool LooksAround(std::u16string_view text, std::size_t at, UnitKind kind) const;
    std::size_t ContextStart(std::u16string_view text, std::size_t at, std::size_t floor) const;
    std::size_t StretchEnd(std::u16string_view text, std::size_t at) const;
    static UnitKind KindBeyondTable(char16_t unit);

    UnitKind kinds_[kTableSize];
};

}  // namespace nlpda_tool::normalise
