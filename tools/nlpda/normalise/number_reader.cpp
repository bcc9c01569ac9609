// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/number_reader.h"

#include <new>

#include "normalise/normalise_tables.h"
#include "normalise/text_pieces.h"
#include "text/utf.h"

namespace nlpda_tool::normalise {
namespace {

// Turns digit strings into words by asking a converter's named readers and appending what they say
// to the caller's string. The shape of the digits (their length, a leading zero, the range of a
// year) chooses the reader. The request then goes to Read directly, or through a cache indexed by
// value. Read uses the same three buffers for every request. A reading that fails adds nothing to
// the caller's string and is not reported.
constexpr char kCardinalReader[] = "xn";
constexpr char kOrdinalReader[] = "xord";
constexpr char kDigitReader[] = "xnd";
constexpr char kMonthReader[] = "xmonth";
constexpr std::size_t kOutCapacity = 256;
constexpr std::size_t kMaxSmallDigits = 9;
constexpr std::size_t kMaxCardinalDigits = 15;  // the cardinal reader spells longer numbers
constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kPairDigits = 2;
constexpr std::size_t kMaxWholeDecimalDigits = 2;
constexpr unsigned kDecimalBase = 10;
constexpr unsigned kHundred = 100;

}  // namespace

void SeparateWords(std::u16string *words) {
    if (!words->empty() && words->back() != u' ') words->push_back(u' ');
}

void AppendWords(std::u16string_view text, std::u16string *words) {
    // Empty text leaves *words as it is, so that a reading that failed does not leave a stray
    // blank.
    if (text.empty()) return;
    SeparateWords(words);
    words->append(text);
}

std::u16string DigitsOf(unsigned value) {
    std::u16string digits;
    // The body runs before the test, so that 0 gives «0» and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % kDecimalBase));
        value /= kDecimalBase;
    } while (value != 0);
    return digits;
}

// Nine digits give at most 999999999, which fits a 32-bit unsigned. *value is written only on
// success. Leading zeros count towards the nine, and «007» gives 7.
bool SmallValue(std::u16string_view digits, unsigned *value) {
    if (digits.empty() || digits.size() > kMaxSmallDigits) return false;
    unsigned result = 0;
    for (const char16_t unit : digits) {
        if (unit < u'0' || unit > u'9') return false;
        result = result * kDecimalBase + static_cast<unsigned>(unit - u'0');
    }
    *value = result;
    return true;
}

bool SpelledByCardinal(std::u16string_view digits) {
    const std::size_t first = digits.find_first_not_of(u'0');
    return first != std::u16string_view::npos && digits.size() - first > kMaxCardinalDigits;
}

NumberReader::NumberReader(HConverter converter) : converter_(converter), out_(CStrCreate(kOutCapacity)) {
    if (!out_) throw std::bad_alloc();
}

void NumberReader::Read(const char *reader, std::u16string_view digits, std::u16string *words) {
    if (converter_ == nullptr || digits.empty()) return;
    narrow_.clear();
    // A plain cast would keep the low byte, and U+0130 would turn into the digit 0; a unit past
    // ASCII goes in as «?» instead.
    for (const char16_t unit : digits) narrow_.push_back(static_cast<char>(unit < kAsciiEnd ? unit : u'?'));
    CStrErase(out_.get(), 0);
    if (HConverter_read(converter_, reader, narrow_.c_str(), out_.get()) != NUV_OK) return;
    const std::string_view said(CStrStr(out_.get()), CStrLength(out_.get()));
    decoded_.clear();
    if (!DecodeUtf8(said, &decoded_, nullptr)) return;
    AppendWords(decoded_, words);
}

void NumberReader::ReadSmallValue(const char *reader, std::vector<std::u16string> *cache, unsigned cached_values,
                                  std::u16string_view digits, std::u16string *words) {
    unsigned value = 0;
    if (!SmallValue(digits, &value) || value >= cached_values) {
        Read(reader, digits, words);
        return;
    }
    if (cache->empty()) cache->resize(cached_values);
    std::u16string &said = (*cache)[value];
    // An entry that is still empty is asked for now; if that fails it stays empty and is asked for
    // again next time. «5» and «05» share entry 5.
    if (said.empty()) Read(reader, digits, &said);
    AppendWords(said, words);
}

void NumberReader::Cardinal(std::u16string_view digits, std::u16string *words) {
    ReadSmallValue(kCardinalReader, &cardinals_, kCachedValues, digits, words);
}

void NumberReader::Ordinal(std::u16string_view digits, std::u16string *words) {
    ReadSmallValue(kOrdinalReader, &ordinals_, kCachedValues, digits, words);
}

void NumberReader::DigitByDigit(std::u16string_view digits, std::u16string *words) {
    Read(kDigitReader, digits, words);
}

void NumberReader::Month(unsigned month, std::u16string *words) {
    ReadSmallValue(kMonthReader, &months_, kMonthValues, DigitsOf(month), words);
}

void NumberReader::Year(std::u16string_view digits, std::u16string *words) {
    unsigned value = 0;
    if (digits.size() != kYearDigits || !SmallValue(digits, &value) || value < kFirstHundredsYear ||
        value > kLastHundredsYear) {
        Whole(digits, words);
        return;
    }
    // «1905» gives 19, the hundred word and «05» read as 5; «1900» stops after the hundred word.
    Cardinal(digits.substr(0, kPairDigits), words);
    AppendWords(kHundredWord, words);
    if (value % kHundred != 0) Cardinal(digits.substr(kPairDigits), words);
}

void NumberReader::Pair(std::u16string_view digits, std::u16string *words) {
    // The cardinal reader would lose the zero: «05» has the same value, and the same cache entry,
    // as «5».
    if (digits.size() == kPairDigits && digits[0] == u'0') {
        DigitByDigit(digits, words);
        return;
    }
    Cardinal(digits, words);
}

void NumberReader::DecimalPart(std::u16string_view digits, std::u16string *words) {
    if (digits.empty()) return;
    if (digits.size() <= kMaxWholeDecimalDigits && digits[0] != u'0') {
        Cardinal(digits, words);
        return;
    }
    DigitByDigit(digits, words);
}

void NumberReader::Whole(std::u16string_view digits, std::u16string *words) {
    // A lone «0» is no leading zero and goes to the cardinal reader.
    if (digits.size() > 1 && digits[0] == u'0') {
        DigitByDigit(digits, words);
        return;
    }
    Cardinal(digits, words);
}

}  // namespace nlpda_tool::normalise
