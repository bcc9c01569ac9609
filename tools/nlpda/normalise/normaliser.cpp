// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/normaliser.h"

#include "normalise/letter_folding.h"
#include "normalise/quantities.h"
#include "normalise/rules.h"
#include "normalise/transliteration.h"
#include "text/utf.h"

namespace nlpda_tool::normalise {
namespace {

constexpr char16_t kFirstClaimable = 1;
constexpr char16_t kClaimableEnd = 0x100;
constexpr std::u16string_view kReadAsciiMarks = u"+-$@&=%/<>~#";
constexpr std::u16string_view kCurrencySigns = u"$€£¥";
constexpr char16_t kFirstAsciiMark = 0x21;
constexpr char16_t kFirstVulgarFraction = 0x00BC;  // ¼; the others are above it
// The longest abbreviation written without a dot («fx»).
constexpr std::size_t kMaxUndottedAbbreviation = 2;
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kMaxTransliteratedWords = 4096;
constexpr std::size_t kMaxPerWord = 3;  // «pr», «per»

ClaimedLetters AskModuleForLetters(LangInterface *iface) {
    ClaimedLetters claimed;
    if (iface == nullptr || iface->GetToken == nullptr) return claimed;
    for (char16_t unit = kFirstClaimable; unit < kClaimableEnd; ++unit) {
        const char16_t text[] = {unit, u'\0'};
        TokenType type = TOKEN_OTHER;
        if (iface->GetToken(iface, text, &type) == 1 && type == TOKEN_LETTERS) claimed.Set(unit);
    }
    return claimed;
}

// The first rule of several that reads what stands at piece at.
template <typename... Rules>
std::size_t FirstOf(Pass &pass, std::size_t at, Rules... rules) {
    std::size_t end = kNoPiece;
    ((end = end == kNoPiece ? rules(pass, at) : end), ...);
    return end;
}

// An address goes on past its mark with no blank: «dr.dk», «info@», «https://».
bool MayBeAddress(const Pass &pass, std::size_t at) {
    return pass.IsMarkIn(at + 1, u".@:-_") &&
           (pass.IsWord(at + 2) || pass.IsNumber(at + 2) || pass.IsMark(at + 2, u'/'));
}

// ASCII marks some rule reads; every other ASCII mark (the sentence marks,
// brackets, quotes) is passed at once.
bool MarkMayBeRead(char16_t mark) {
    return mark < kFirstAsciiMark || mark >= kAsciiEnd || kReadAsciiMarks.find(mark) != std::u16string_view::npos;
}

// A word of the module's letters, longer than «per», with a blank after it
// and then no number, nor a capital after a capital («Christian IV»): no
// rule of ReadWordPiece reads it (the most of running text).
bool IsPlainWord(const Pass &pass, std::size_t at) {
    const Piece &word = pass[at];
    return word.letters == kOnlyClaimed && word.size() > kMaxPerWord && pass.IsSpace(at + 1) &&
           !pass.IsNumber(at + 2) && !(pass.StartsCapital(at) && pass.StartsCapital(at + 2));
}

}  // namespace

Normaliser::Normaliser(LangInterface *iface, HConverter converter)
    : claimed_(AskModuleForLetters(iface)), scan_(claimed_), numbers_(converter) {}

bool Normaliser::Normalise(const SpannedText &in, NormalisedText *out, PassMode mode, bool ends_utterance) {
    out->notes.clear();
    if (mode != PassMode::kText) return Run(in, out, mode, ends_utterance, false);
    scan_.FindStretches(in.text, &stretches_);
    if (stretches_.empty()) return false;
    return Run(in, out, mode, ends_utterance, true);
}

bool Normaliser::NormaliseEveryPiece(const SpannedText &in, NormalisedText *out, bool ends_utterance) {
    out->notes.clear();
    return Run(in, out, PassMode::kText, ends_utterance, false);
}

// in_stretches: only the stretches the scan found are cut and read, the
// rest is copied; else the whole text is.
bool Normaliser::Run(const SpannedText &in, NormalisedText *out, PassMode mode, bool ends_utterance,
                     bool in_stretches) {
    if (in.text.size() > kMaxPiecedUnits) return false;
    if (!in_stretches) stretches_.assign(1, Stretch{0, in.text.size()});
    OutputBuilder builder(in, out);
    for (const Stretch &stretch : stretches_) {
        CutPieces(in.text, stretch.begin, stretch.end, claimed_, &pieces_);
        const bool rest_closes = OnlyClosers(std::u16string_view(in.text).substr(stretch.end));
        Pass pass(in.text, pieces_, stretch.end, rest_closes, numbers_, builder, words_, mode, ends_utterance);
        RunRules(pass, &out->notes);
    }
    return builder.Finish();
}

void Normaliser::RunRules(Pass &pass, std::vector<std::string> *notes) {
    for (std::size_t at = 0; at < pass.size();) {
        std::size_t end = kNoPiece;
        switch (pass[at].kind) {
            case PieceKind::kNumber:
                end = ReadNumberPiece(pass, at);
                break;
            case PieceKind::kWord:
                if (!IsPlainWord(pass, at)) end = ReadWordPiece(pass, at, notes);
                break;
            case PieceKind::kMark:
                if (MarkMayBeRead(pass.WholeText()[pass[at].begin])) end = ReadMarkPiece(pass, at);
                break;
            case PieceKind::kSpace:
                if ((pass[at].letters & kForeignSpace) != 0) end = ReadForeignBlank(pass, at);
                break;
        }
        at = end == kNoPiece ? at + 1 : end;
    }
}

// The rules that may read a number, by what follows it: each rule looks for
// its own marks after the digits («.» «/» «-» «:» «'»), and only those that
// may find them are asked.
std::size_t Normaliser::ReadNumberPiece(Pass &pass, std::size_t at) {
    std::size_t end = kNoPiece;
    if (pass.mode == PassMode::kAddress) end = ReadPostalCode(pass, at);
    if (end == kNoPiece) end = ReadTelephone(pass, at);
    if (end != kNoPiece) return end;
    const char16_t after =
        pass.Is(at + 1, PieceKind::kMark) && pass[at + 1].size() == 1 ? pass.WholeText()[pass[at + 1].begin] : u'\0';
    switch (after) {
        case u'.':
            end = FirstOf(pass, at, ReadNumericDate, ReadDottedNumbers, ReadClockTime, ReadDayAndMonth, ReadRange,
                          ReadOrdinal);
            break;
        case u'/':
            end = FirstOf(pass, at, ReadNumericDate, ReadFraction);
            break;
        case u'-':
        case u'–':
            end = FirstOf(pass, at, ReadNumericDate, ReadClockTime, ReadDecade, ReadRange);
            break;
        case u':':
            end = ReadClockTime(pass, at);
            break;
        case u'\'':
        case u'’':
            end = ReadDecade(pass, at);
            break;
        case u',':
            end = ReadRange(pass, at);
            break;
        default:
            end = FirstOf(pass, at, ReadClockTime, ReadDayAndMonth, ReadDecade, ReadRange, ReadFraction, ReadOrdinal);
            break;
    }
    if (end != kNoPiece) return end;
    // A unit, a currency or a percent sign after it makes a quantity of it,
    // whatever the word before it says.
    const WrittenNumber number = ParseNumber(pass, at);
    const NumberSuffix suffix = ParseSuffix(pass, number.end);
    if (!suffix.empty()) return ReadQuantity(pass, number, suffix);
    const std::size_t read = FirstOf(pass, at, ReadYear, ReadCompound, ReadDottedPair);
    return read != kNoPiece ? read : ReadQuantity(pass, number, suffix);
}

// The rules that may read a word, by what follows it: a number (an amount,
// a year, a regnal number), a dot (an abbreviation, an initial, an address),
// another mark (an address), a capitalised word (a regnal numeral); a short
// word before a word is read only as «pr.»/«per» or «fx».
std::size_t Normaliser::ReadWordPiece(Pass &pass, std::size_t at, std::vector<std::string> *notes) {
    const Piece &word = pass[at];
    const bool dot = pass.IsMark(at + 1, u'.');
    const bool mark = dot || pass.Is(at + 1, PieceKind::kMark);
    const std::size_t after = dot ? at + 2 : at + 1;
    const std::size_t next = pass.SkipBlank(after);
    const bool blank = next != after;
    std::size_t end = kNoPiece;
    if (pass.IsNumber(next) && (blank || dot)) {
        end = FirstOf(pass, at, ReadCurrencyFirst, ReadRegnalNumber);
        if (end == kNoPiece && pass.IsNumberOf(next, kYearDigits)) end = ReadMonthAndYear(pass, at);
    } else if (!mark && blank && pass.StartsCapital(at) && pass.StartsCapital(next)) {
        end = ReadRegnalNumber(pass, at);
    }
    if (end == kNoPiece && blank && word.size() <= kMaxPerWord) end = ReadPerUnit(pass, at);
    if (end == kNoPiece && mark && MayBeAddress(pass, at)) end = ReadWebAddress(pass, at);
    if (end == kNoPiece && dot && word.size() == 1) end = ReadInitials(pass, at);
    if (end == kNoPiece && word.size() == 1 && pass.IsNumber(next)) end = ReadSymbol(pass, at);  // «3 x 4»
    if (end == kNoPiece && (dot || word.size() <= kMaxUndottedAbbreviation)) end = ReadAbbreviation(pass, at);
    if (end == kNoPiece && word.letters != kOnlyClaimed) end = ReadLetters(pass, at, notes);
    return end;
}

std::size_t Normaliser::ReadMarkPiece(Pass &pass, std::size_t at) {
    const char16_t mark = pass.WholeText()[pass[at].begin];
    std::size_t end = kNoPiece;
    if (mark == u'+') end = ReadTelephone(pass, at);
    if (end == kNoPiece && (mark == u'+' || kMinusSigns.find(mark) != std::u16string_view::npos))
        end = FirstOf(pass, at, ReadSignedNumber, ReadWordNumberJoin);
    if (end == kNoPiece && kCurrencySigns.find(mark) != std::u16string_view::npos) end = ReadCurrencyFirst(pass, at);
    if (end == kNoPiece && mark >= kFirstVulgarFraction) end = ReadFraction(pass, at);
    if (end == kNoPiece && mark != u'-') end = ReadSymbol(pass, at);
    return end;
}

// A word with letters the module does not claim: another script in Latin
// letters first (by ICU), then folded.
std::size_t Normaliser::ReadLetters(Pass &pass, std::size_t at, std::vector<std::string> *notes) {
    const Piece &word = pass[at];
    if ((word.letters & kForeign) == 0) {
        pass.out.Begin(word.begin);
        if (!WriteFoldedWord(pass.WholeText(), word.begin, word.end, claimed_, pass.out)) {
            pass.out.Units(pass.Text(at), word.begin, word.end);
            pass.out.EndUnnoted(word.end);
            return at + 1;
        }
        pass.out.End(word.end, Reading::kFolded);
        return at + 1;
    }
    std::u16string key(pass.Text(at));
    auto found = transliterated_.find(key);
    if (found == transliterated_.end()) {
        std::string why;
        if (!TransliterateToLatin(key, &latin_, &why)) {
            notes->push_back("«" + EncodeUtf8(key) + "» not transliterated: " + why);
            return kNoPiece;
        }
        if (transliterated_.size() >= kMaxTransliteratedWords) transliterated_.clear();
        found = transliterated_.emplace(std::move(key), FoldLetters(latin_, claimed_)).first;
    }
    const std::u16string &folded = found->second;
    if (folded.empty()) return kNoPiece;
    pass.out.Begin(word.begin);
    pass.out.Units(folded, word.begin, word.end);
    pass.out.End(word.end, Reading::kTransliterated);
    return at + 1;
}

}  // namespace nlpda_tool::normalise
