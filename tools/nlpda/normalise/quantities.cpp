// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/quantities.h"

#include <array>

#include "text/case_folding.h"

namespace nlpda_tool::normalise {
namespace {

// Reads a written amount, a number with its scale, currency, percent sign or unit, and writes it
// as words. Parsing comes first: the number is gathered from its pieces, then the suffix is looked
// for from the number's end. Neither step touches the output, so a rule can still turn the amount
// down. Writing needs a replacement begun on pass.out and makes its words in pass.words,
// overwriting what a caller left there. The index handed back is the piece to go on from.
constexpr std::size_t kMaxLeadGroupDigits = 3;
constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kMinorDigits = 2;

// How a written form is matched: exactly (units: «M» is no «m»), with a
// capital allowed for its first small letter (a sentence may start «Kr.
// 50»), or in any case.
enum class Case { kExact, kCapitalFirst, kAny };

// Whether text at unit `at` starts with written.
bool WrittenAt(std::u16string_view text, std::size_t at, std::u16string_view written, Case match) {
    // at must not lie past the end of text, or this unsigned subtraction wraps round.
    if (text.size() - at < written.size()) return false;
    const std::u16string_view here = text.substr(at, written.size());
    if (match == Case::kAny) return EqualsLower(here, written);
    if (here == written) return true;
    // Only the first letter may differ, and only from a to z: for «kr.», «Kr.» matches and «KR.»
    // does not.
    if (match == Case::kExact || written.front() < u'a' || written.front() > u'z') return false;
    return here.front() == written.front() - (u'a' - u'A') && here.substr(1) == written.substr(1);
}

// The first units of a table's written forms, in both cases: most text
// after a number starts none of them, and is passed at once.
struct FirstUnits {
    std::array<bool, kAsciiEnd> ascii{};
    // One flag stands for all units past ASCII, so a unit may pass here that starts no written
    // form; WrittenAt then decides.
    bool beyond_ascii = false;

    template <typename Row, std::size_t N>
    constexpr explicit FirstUnits(const Row (&rows)[N]) {
        for (const Row &row : rows) {
            const char16_t first = row.written.front();
            if (first >= kAsciiEnd) {
                beyond_ascii = true;
                continue;
            }
            ascii[first] = true;
            if (first >= u'a' && first <= u'z') ascii[first - (u'a' - u'A')] = true;
        }
    }
    bool MayStart(char16_t unit) const { return unit < kAsciiEnd ? ascii[unit] : beyond_ascii; }
};
constexpr FirstUnits kScaleFirsts(kScales);
constexpr FirstUnits kCurrencyFirsts(kCurrencies);
constexpr FirstUnits kPercentFirsts(kPercentSigns);
constexpr FirstUnits kUnitFirsts(kUnits);

// What may follow a written unit or currency: after a number, no letter
// nor digit («5 m2x» has none); before one («$10»), no letter.
enum class Follows { kNothing, kNumber };

// The piece after a written form that starts at piece at and spans length
// units, when it ends at a piece boundary that `follows` allows.
std::size_t EndOfWritten(const Pass &pass, std::size_t at, std::size_t length, Follows follows) {
    // «m» in «5 meter» ends inside a piece, and in «5 m2» before a number; both are refused, the
    // second unless follows allows it. An end past the last piece is accepted.
    const std::size_t end = pass.PieceStartingAt(at, pass.UnitAt(at) + length);
    if (end == kNoPiece || pass.IsWord(end)) return kNoPiece;
    if (pass.IsNumber(end) && follows == Follows::kNothing) return kNoPiece;
    return end;
}

template <typename Row>
const Row *LongestAt(const Pass &pass, std::size_t at, std::span<const Row> rows, const FirstUnits &firsts, Case match,
                     std::size_t *end, Follows follows = Follows::kNothing) {
    if (at >= pass.size() || !firsts.MayStart(pass.WholeText()[pass.UnitAt(at)])) return nullptr;
    const Row *best = nullptr;
    for (const Row &row : rows) {
        // The longest form wins, and the earlier row among equals. A longer form that fails the
        // boundary test below does not set best, so a shorter one can still match. *end is written
        // only with a match.
        if (best != nullptr && row.written.size() <= best->written.size()) continue;
        if (!WrittenAt(pass.WholeText(), pass.UnitAt(at), row.written, match)) continue;
        const std::size_t after = EndOfWritten(pass, at, row.written.size(), follows);
        if (after == kNoPiece) continue;
        best = &row;
        *end = after;
    }
    return best;
}

bool AllZeros(std::u16string_view digits) { return digits.find_first_not_of(u'0') == std::u16string_view::npos; }

// The digits of a group after a thousands mark, or kNoPiece.
bool IsGroupAfter(const Pass &pass, std::size_t mark) {
    return pass.IsNumberOf(mark + 1, kGroupDigits) &&
           (pass.IsMark(mark, u'.') ||
            (pass.IsSpace(mark) && pass[mark].size() == 1 && IsForeignBlank(pass.WholeText()[pass[mark].begin])));
}

}  // namespace

WrittenNumber ParseNumber(const Pass &pass, std::size_t at) {
    WrittenNumber number;
    number.first = at;
    number.integer.assign(pass.Text(at));
    std::size_t next = at + 1;
    // A first group has at most three digits: «1234.567» stops after 1234. «1.250.000» gives the
    // integer 1250000, its marks dropped.
    if (pass[at].size() <= kMaxLeadGroupDigits) {
        // «1.250.000»; «24.12.2023» has no group of three and is no number.
        while (IsGroupAfter(pass, next) && (pass.IsMark(next, u'.') || !pass.IsNumber(next + 2))) {
            number.integer.append(pass.Text(next + 1));
            number.grouped = true;
            next += 2;
        }
    }
    // «3,50» takes 50 as its fraction and «50,-» is a whole amount; a comma before anything else
    // stays outside the number.
    if (pass.IsMark(next, u',')) {
        if (pass.IsNumber(next + 1)) {
            number.fraction.assign(pass.Text(next + 1));
            next += 2;
        } else if (pass.IsMarkIn(next + 1, u"-–")) {
            number.whole_amount = true;
            next += 2;
        }
    }
    number.end = next;
    return number;
}

// «1,0» has a fraction and «01» another integer, so both take the plural.
bool IsOne(const WrittenNumber &number) { return number.integer == u"1" && number.fraction.empty(); }

NumberSuffix ParseSuffix(const Pass &pass, std::size_t at) {
    NumberSuffix suffix;
    suffix.first = suffix.end = at;
    // A suffix is on the number's line: on the next, «$» is a prompt.
    if (pass.CrossesLine(at)) return suffix;
    std::size_t here = pass.SkipBlank(at);
    std::size_t end = kNoPiece;
    if (here >= pass.size()) return suffix;
    if (const Scale *scale = LongestAt(pass, here, std::span<const Scale>(kScales), kScaleFirsts, Case::kAny, &end)) {
        suffix.scale = scale;
        suffix.first = here;
        suffix.end = end;
        // Staying at white space that holds a line feed keeps a currency on the next line apart
        // from the scale.
        const std::size_t after = pass.CrossesLine(end) ? end : pass.SkipBlank(end);
        if (const Currency *currency = CurrencyAt(pass, after, &end, false)) {
            suffix.currency = currency;
            suffix.end = end;
        }
        return suffix;
    }
    // The order decides when a form fits several tables: currency before percent before unit.
    if (const Currency *currency = CurrencyAt(pass, here, &end, false)) {
        suffix.currency = currency;
    } else if (const PercentSign *percent = LongestAt(pass, here, std::span<const PercentSign>(kPercentSigns),
                                                      kPercentFirsts, Case::kAny, &end)) {
        suffix.percent = percent;
    } else if (const Unit *unit =
                   LongestAt(pass, here, std::span<const Unit>(kUnits), kUnitFirsts, Case::kExact, &end)) {
        suffix.unit = unit;
    } else {
        return suffix;
    }
    suffix.first = here;
    suffix.end = end;
    return suffix;
}

const Currency *CurrencyAt(const Pass &pass, std::size_t at, std::size_t *end, bool before_number) {
    if (at >= pass.size()) return nullptr;
    return LongestAt(pass, at, std::span<const Currency>(kCurrencies), kCurrencyFirsts, Case::kCapitalFirst, end,
                     before_number ? Follows::kNumber : Follows::kNothing);
}

void SayNumber(Pass &pass, const WrittenNumber &number, std::u16string *words) {
    // A grouped number goes to the cardinal reader whatever its first digit; an ungrouped «007» is
    // read digit by digit.
    if (number.grouped)
        pass.numbers.Cardinal(number.integer, words);
    else
        pass.numbers.Whole(number.integer, words);
    if (number.fraction.empty()) return;
    AppendWords(kCommaWord, words);
    pass.numbers.DecimalPart(number.fraction, words);
}

// The tests follow how SayNumber reads the integer and must change with it: an ungrouped leading
// zero, or more than fifteen significant digits, is read out. The fraction is tested first, so
// «007,5» is a decimal.
Reading NumberReading(const WrittenNumber &number) {
    if (!number.fraction.empty()) return Reading::kDecimal;
    if (!number.grouped && number.integer.size() > 1 && number.integer[0] == u'0') return Reading::kDigits;
    if (SpelledByCardinal(number.integer)) return Reading::kDigits;
    return Reading::kNumber;
}

// Says the amount in one of three ways: with its scale; as whole and minor units when the currency
// has them and the fraction has two digits («12,50»); or else as a plain or decimal number
// («1,5»).
void WriteMoney(Pass &pass, const WrittenNumber &number, const Scale *scale, const Currency &currency,
                std::size_t words_begin, std::size_t words_end) {
    std::u16string &words = pass.words;
    words.clear();
    const bool in_minor = scale == nullptr && !currency.minor.empty() && number.fraction.size() == kMinorDigits;
    if (scale != nullptr) {
        SayNumber(pass, number, &words);
        AppendWords(IsOne(number) ? scale->one : scale->many, &words);
        // After a scale the currency is plural even when the number is 1.
        AppendWords(currency.many, &words);
    } else if (in_minor) {
        // «0,50» drops the whole part and says the minor units alone; «0,00» keeps it, or nothing
        // would be said.
        const bool whole = !AllZeros(number.integer) || AllZeros(number.fraction);
        if (whole) {
            SayNumber(pass, WrittenNumber{number.first, number.end, number.integer, {}, number.grouped, false}, &words);
            // IsOne would be false here, as number still has its fraction: «1,00» and «1,50» take
            // currency.one.
            AppendWords(number.integer == u"1" ? currency.one : currency.many, &words);
        }
        if (!AllZeros(number.fraction)) {
            if (whole) AppendWords(kAndWord, &words);
            pass.numbers.Cardinal(number.fraction, &words);
            AppendWords(currency.minor, &words);
        }
    } else {
        SayNumber(pass, number, &words);
        AppendWords(IsOne(number) ? currency.one : currency.many, &words);
    }
    // «12,50 kr.» says the currency between 12 and 50, so the words carry one span for the whole
    // stretch.
    pass.out.Words(words, words_begin, words_end);
}

namespace {

Reading WriteQuantityWords(Pass &pass, const WrittenNumber &number, const NumberSuffix &suffix) {
    const std::size_t number_begin = pass.UnitAt(number.first);
    const std::size_t number_end = pass.UnitBefore(number.end);
    const std::size_t suffix_begin = pass.UnitAt(suffix.first);
    const std::size_t suffix_end = pass.UnitBefore(suffix.end);
    if (suffix.currency != nullptr) {
        WriteMoney(pass, number, suffix.scale, *suffix.currency, number_begin, suffix_end);
        return Reading::kMoney;
    }
    std::u16string &words = pass.words;
    words.clear();
    SayNumber(pass, number, &words);
    pass.out.Words(words, number_begin, number_end);
    if (suffix.empty()) return NumberReading(number);
    // The number's words are already in the output; left here, they would be said again with the
    // scale.
    words.clear();
    if (suffix.scale != nullptr) {
        AppendWords(IsOne(number) ? suffix.scale->one : suffix.scale->many, &words);
        pass.out.Words(words, suffix_begin, suffix_end);
        return NumberReading(number);
    }
    if (suffix.percent != nullptr) {
        pass.out.Words(suffix.percent->spoken, suffix_begin, suffix_end);
        return Reading::kPercent;
    }
    pass.out.Words(IsOne(number) ? suffix.unit->one : suffix.unit->many, suffix_begin, suffix_end);
    return Reading::kUnit;
}

}  // namespace

// The dot of «kr.» is taken in with the suffix, so at a sentence's end it is written again; in «5
// kr. om dagen» it is not. Call this after the words and before End, which notes where the output
// stands.
void KeepSentenceDot(Pass &pass, std::size_t end) {
    if (end == 0 || !pass.IsMark(end - 1, u'.') || !pass.EndsSentenceAt(end)) return;
    pass.out.Units(u".", pass[end - 1].begin, pass[end - 1].end);
}

Reading WriteQuantity(Pass &pass, const WrittenNumber &number, const NumberSuffix &suffix) {
    const Reading reading = WriteQuantityWords(pass, number, suffix);
    if (!suffix.empty()) KeepSentenceDot(pass, suffix.end);
    return reading;
}

// Unlike ReadQuantity it calls neither Begin nor End: the caller must have begun a replacement,
// and ends it after the piece returned here is known.
std::size_t WriteQuantityAt(Pass &pass, std::size_t at) {
    const WrittenNumber number = ParseNumber(pass, at);
    const NumberSuffix suffix = ParseSuffix(pass, number.end);
    WriteQuantity(pass, number, suffix);
    return suffix.empty() ? number.end : suffix.end;
}

std::size_t ReadQuantity(Pass &pass, const WrittenNumber &number, const NumberSuffix &suffix) {
    const std::size_t at = number.first;
    pass.out.Begin(pass.UnitAt(at));
    const Reading reading = WriteQuantity(pass, number, suffix);
    const std::size_t end = suffix.empty() ? number.end : suffix.end;
    pass.out.End(pass.UnitBefore(end), reading);
    return end;
}

}  // namespace nlpda_tool::normalise

namespace nlpda_tool::normalise {

// «pr. m²», «per km»: the unit in its singular after «per».
std::size_t ReadPerUnit(Pass &pass, std::size_t at) {
    // Tests one letter first, which «pr.» and kPerWord must share, so that other pieces are turned
    // away without comparing words.
    if (FoldCase(pass.WholeText()[pass[at].begin]) != kPerWord.front()) return kNoPiece;
    const bool abbreviated = pass.IsWordLower(at, u"pr") && pass.IsMark(at + 1, u'.');
    if (!abbreviated && !pass.IsWordLower(at, kPerWord)) return kNoPiece;
    const std::size_t after = abbreviated ? at + 2 : at + 1;
    const std::size_t unit_at = pass.SkipBlank(after);
    // A blank is required: «pr.km» is left alone. So is white space with a blank line, which
    // SkipBlank does not pass.
    if (unit_at == after) return kNoPiece;
    std::size_t end = 0;
    // LongestAt gives null past the last piece, so «per» at the end of the text is refused.
    const Unit *unit = LongestAt(pass, unit_at, std::span<const Unit>(kUnits), kUnitFirsts, Case::kExact, &end);
    if (unit == nullptr) return kNoPiece;
    pass.out.Begin(pass[at].begin);
    pass.out.Words(kPerWord, pass[at].begin, pass.UnitBefore(after));
    pass.out.Words(unit->one, pass[unit_at].begin, pass.UnitBefore(end));
    KeepSentenceDot(pass, end);
    pass.out.End(pass.UnitBefore(end), Reading::kUnit);
    return end;
}

}  // namespace nlpda_tool::normalise
