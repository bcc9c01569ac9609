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
// ASCII marks some rule reads; every other ASCII mark (the sentence marks,
// brackets, quotes) is passed at once.
constexpr std::u16string_view kReadAsciiMarks = u"+-$@&=%/<>~#";
constexpr std::u16string_view kCurrencySigns = u"$€£¥";
constexpr char16_t kFirstAsciiMark = 0x21;
constexpr char16_t kAsciiEnd = 0x80;
// The longest abbreviation written without a dot («fx»).
constexpr std::size_t kMaxUndottedAbbreviation = 2;
constexpr std::size_t kYearDigits = 4;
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

// Whether a word may be a currency before its amount: a number follows it,
// past a dot and a blank.
bool NumberFollows(const Pass &pass, std::size_t at) {
    const std::size_t next = pass.IsMark(at + 1, u'.') ? at + 2 : at + 1;
    return pass.IsNumber(pass.SkipBlank(next));
}

// A month name may stand before a year: four digits follow, past a dot and a blank.
bool YearMayFollow(const Pass &pass, std::size_t at) {
    const std::size_t next = pass.IsMark(at + 1, u'.') ? at + 2 : at + 1;
    return pass.IsNumberOf(pass.SkipBlank(next), kYearDigits);
}

bool MayBeAddress(const Pass &pass, std::size_t at) {
    return pass.IsMarkIn(at + 1, u".@:-_");
}

bool MayBeAbbreviation(const Pass &pass, std::size_t at) {
    return pass.IsMark(at + 1, u'.') || pass[at].size() <= kMaxUndottedAbbreviation;
}

// The piece after a regnal name could be a numeral: a blank, then a capital
// letter or digits.
bool MayBeRegnal(const Pass &pass, std::size_t at) {
    if (!pass.StartsCapital(at) || !pass.IsSpace(at + 1)) return false;
    return pass.IsNumber(at + 2) || (pass.IsWord(at + 2) && pass.StartsCapital(at + 2));
}

}  // namespace

Normaliser::Normaliser(LangInterface *iface, HConverter converter)
    : claimed_(AskModuleForLetters(iface)), numbers_(converter) {}

bool Normaliser::Normalise(const SpannedText &in, NormalisedText *out, PassMode mode, bool ends_utterance) {
    out->notes.clear();
    CutPieces(in.text, claimed_, &pieces_);
    OutputBuilder builder(in, out);
    Pass pass(in.text, pieces_, numbers_, builder, mode, ends_utterance);
    RunRules(pass, &out->notes);
    return builder.Finish();
}

void Normaliser::RunRules(Pass &pass, std::vector<std::string> *notes) {
    for (std::size_t at = 0; at < pass.size();) {
        std::size_t end = kNoPiece;
        switch (pass[at].kind) {
            case PieceKind::kNumber: end = ReadNumberPiece(pass, at); break;
            case PieceKind::kWord: end = ReadWordPiece(pass, at, notes); break;
            case PieceKind::kMark: end = ReadMarkPiece(pass, at); break;
            case PieceKind::kSpace: end = ReadForeignBlank(pass, at); break;
        }
        at = end == kNoPiece ? at + 1 : end;
    }
}

std::size_t Normaliser::ReadNumberPiece(Pass &pass, std::size_t at) {
    const std::size_t end = FirstOf(pass, at, ReadPostalCode, ReadTelephone, ReadNumericDate, ReadDottedNumbers, ReadClockTime, ReadDayAndMonth,
                                    ReadDecade, ReadRange, ReadFraction, ReadOrdinal);
    if (end != kNoPiece) return end;
    // A unit, a currency or a percent sign after it makes a quantity of it,
    // whatever the word before it says.
    if (!ParseSuffix(pass, ParseNumber(pass, at).end).empty()) return ReadQuantity(pass, at);
    return FirstOf(pass, at, ReadYear, ReadCompound, ReadQuantity);
}

std::size_t Normaliser::ReadWordPiece(Pass &pass, std::size_t at, std::vector<std::string> *notes) {
    std::size_t end = kNoPiece;
    if (NumberFollows(pass, at)) end = ReadCurrencyFirst(pass, at);
    if (end == kNoPiece && MayBeRegnal(pass, at)) end = ReadRegnalNumber(pass, at);
    if (end == kNoPiece && YearMayFollow(pass, at)) end = ReadMonthAndYear(pass, at);
    if (end == kNoPiece && pass[at].size() <= kMaxPerWord) end = ReadPerUnit(pass, at);
    if (end == kNoPiece && MayBeAddress(pass, at)) end = ReadWebAddress(pass, at);
    if (end == kNoPiece && pass[at].size() == 1) end = FirstOf(pass, at, ReadInitials, ReadSymbol);
    if (end == kNoPiece && MayBeAbbreviation(pass, at)) end = ReadAbbreviation(pass, at);
    if (end == kNoPiece && pass[at].letters != kOnlyClaimed) end = ReadLetters(pass, at, notes);
    return end;
}

std::size_t Normaliser::ReadMarkPiece(Pass &pass, std::size_t at) {
    const char16_t mark = pass.WholeText()[pass[at].begin];
    if (mark >= kFirstAsciiMark && mark < kAsciiEnd && kReadAsciiMarks.find(mark) == std::u16string_view::npos)
        return kNoPiece;
    std::size_t end = kNoPiece;
    if (mark == u'+') end = ReadTelephone(pass, at);
    if (end == kNoPiece) end = FirstOf(pass, at, ReadSignedNumber, ReadWordNumberJoin);
    if (end == kNoPiece && kCurrencySigns.find(mark) != std::u16string_view::npos) end = ReadCurrencyFirst(pass, at);
    if (end == kNoPiece) end = FirstOf(pass, at, ReadFraction, ReadSymbol);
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
    std::string why;
    if (!TransliterateToLatin(pass.Text(at), &latin_, &why)) {
        notes->push_back("«" + EncodeUtf8(pass.Text(at)) + "» not transliterated: " + why);
        return kNoPiece;
    }
    const std::u16string folded = FoldLetters(latin_, claimed_);
    if (folded.empty()) return kNoPiece;
    pass.out.Begin(word.begin);
    pass.out.Units(folded, word.begin, word.end);
    pass.out.End(word.end, Reading::kTransliterated);
    return at + 1;
}

}  // namespace nlpda_tool::normalise
