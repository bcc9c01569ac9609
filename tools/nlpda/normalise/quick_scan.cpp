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
constexpr bool IsShortTriggerWord(std::u16string_view word) {
    return !word.empty() && word.size() <= kLongestTriggerWord &&
           kShortWordFirsts.find(word.front()) != std::u16string_view::npos;
}
constexpr bool ShortWordsAreLookedAt() {
    for (const Abbreviation *row : kUndottedAbbreviations)
        if (!IsShortTriggerWord(row->written)) return false;
    for (const std::u16string_view per : kPerWords)
        if (!IsShortTriggerWord(per)) return false;
    return true;
}
static_assert(ShortWordsAreLookedAt());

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

// Builds the stretches as the scan meets tokens and triggers.
class StretchMaker {
  public:
    explicit StretchMaker(std::vector<Stretch> *out) : out_(out) { out_->clear(); }

    void Blank() { after_blank_ = true; }
    // A unit that is no blank: a token starts with it after a blank.
    void NonBlank(std::size_t at) {
        if (!after_blank_) return;
        after_blank_ = false;
        recent_[count_++ & kRingMask] = at;
        if (open_ && ++tokens_after_ > QuickScan::kContextTokens) {
            out_->back().end = at;
            open_ = false;
        }
    }
    // A trigger in the token that started last.
    void Trigger() {
        tokens_after_ = 0;
        if (open_) return;
        open_ = true;
        // The start of the token kContextTokens before this one, or the text's.
        const std::size_t begin =
            count_ > QuickScan::kContextTokens ? recent_[(count_ - 1 - QuickScan::kContextTokens) & kRingMask] : 0;
        if (!out_->empty() && begin <= out_->back().end) return;  // it goes on with the stretch before
        out_->push_back({begin, 0});
    }
    void Finish(std::size_t size) {
        if (open_) out_->back().end = size;
    }

  private:
    // The starts of the last tokens, kContextTokens + 1 of them at least.
    static constexpr std::size_t kRing = 8;
    static constexpr std::size_t kRingMask = kRing - 1;
    static_assert(kRing > QuickScan::kContextTokens && (kRing & kRingMask) == 0);
    std::vector<Stretch> *out_;
    std::size_t recent_[kRing] = {};
    std::size_t count_ = 0;         // tokens started
    std::size_t tokens_after_ = 0;  // tokens started since the last trigger
    bool open_ = false;             // out_->back() is open past the last trigger
    bool after_blank_ = true;       // the text's first unit starts a token too
};

}  // namespace

QuickScan::QuickScan(const ClaimedLetters &claimed) {
    for (char16_t unit = 0; unit < kTableSize; ++unit) {
        const ClaimedLetters::UnitClass &c = claimed.ClassOf(unit);
        UnitKind kind = UnitKind::kTrigger;
        switch (c.kind) {
            case PieceKind::kWord:
                if (c.letters != kOnlyClaimed) kind = UnitKind::kTrigger;
                else if (kRomanLetters.find(unit) != std::u16string_view::npos) kind = UnitKind::kRomanStart;
                else if (kShortWordFirsts.find(unit) != std::u16string_view::npos) kind = UnitKind::kShortWordStart;
                else kind = UnitKind::kLetter;
                break;
            case PieceKind::kNumber: kind = UnitKind::kTrigger; break;
            case PieceKind::kSpace:
                kind = c.letters == kForeignSpace ? UnitKind::kTriggerBlank : UnitKind::kBlank;
                break;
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
    if (IsForeignBlank(unit)) return UnitKind::kTriggerBlank;
    return kPassedMarks.find(unit) == std::u16string_view::npos ? UnitKind::kTrigger : UnitKind::kPass;
}

// A run of letters is passed at once, its first letter telling whether the
// word is looked at; a "." is looked at with the word before it.
void QuickScan::FindStretches(std::u16string_view text, std::vector<Stretch> *out) const {
    StretchMaker stretches(out);
    std::size_t word_begin = 0;
    std::size_t word_end = 0;  // the last word seen: [word_begin, word_end)
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size;) {
        const UnitKind kind = KindOf(text[at]);
        if (IsBlank(kind)) {
            stretches.Blank();
            if (kind == UnitKind::kTriggerBlank) stretches.Trigger();
            ++at;
            continue;
        }
        stretches.NonBlank(at);
        if (IsLetter(kind)) {
            const std::size_t begin = at;
            while (++at < size && IsLetter(KindOf(text[at]))) {
            }
            const bool looked_at = kind == UnitKind::kRomanStart ||
                                   (kind == UnitKind::kShortWordStart && at - begin <= kLongestTriggerWord);
            if (looked_at && WordTriggers(text, begin, at, word_begin, word_end)) stretches.Trigger();
            word_begin = begin;
            word_end = at;
            continue;
        }
        if (kind == UnitKind::kTrigger) {
            stretches.Trigger();
        } else if (kind == UnitKind::kPeriod) {
            // After a word that may be an abbreviation, or before a letter or digit («dr.dk»).
            const bool after_short_word = word_end == at && word_end - word_begin <= kLongestAbbreviationPart;
            const UnitKind next = at + 1 < size ? KindOf(text[at + 1]) : UnitKind::kPass;
            const bool joins = next != UnitKind::kPass && next != UnitKind::kBlank && next != UnitKind::kPeriod;
            if (after_short_word || joins) stretches.Trigger();
        }
        ++at;
    }
    stretches.Finish(size);
}

}  // namespace nlpda_tool::normalise
