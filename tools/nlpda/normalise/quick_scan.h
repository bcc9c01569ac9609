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
    enum class UnitKind : unsigned char {
        kPass,
        kBlank,
        kLetter,
        kShortWordStart,
        kRomanStart,
        kTriggerBlank,
        kTrigger,
        kPeriod,
    };
    static bool IsLetter(UnitKind kind) { return kind >= UnitKind::kLetter && kind <= UnitKind::kRomanStart; }
    static bool IsBlank(UnitKind kind) { return kind == UnitKind::kBlank || kind == UnitKind::kTriggerBlank; }

  private:
    static constexpr char16_t kTableSize = ClaimedLetters::kTableSize;
    UnitKind KindOf(char16_t unit) const { return unit < kTableSize ? kinds_[unit] : KindBeyondTable(unit); }
    static UnitKind KindBeyondTable(char16_t unit);

    UnitKind kinds_[kTableSize];
};

}  // namespace nlpda_tool::normalise
