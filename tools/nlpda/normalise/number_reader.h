// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers said by the module's own readers, through the converter that
// DA_createConverter filled: "xn" (cardinal), "xord" (ordinal), "xnd" (digit
// by digit) and "xmonth". Everything the normaliser says of a digit string
// comes from here; the words around the readings are the normaliser's own.
//
// One reader per thread: it keeps the converter's output string between calls.
#pragma once

#include <nuv_utils.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nlpda_tool::normalise {

class NumberReader {
  public:
    // converter is borrowed and must outlive the reader; null reads nothing.
    explicit NumberReader(HConverter converter);

    // Each appends its words to *words, after a blank when *words does not
    // end in one. digits holds ASCII digits (others are dropped by the readers).
    void Cardinal(std::u16string_view digits, std::u16string *words);
    void Ordinal(std::u16string_view digits, std::u16string *words);
    void DigitByDigit(std::u16string_view digits, std::u16string *words);
    // month: 1..12.
    void Month(unsigned month, std::u16string *words);
    // A year: 1100-1999 by hundreds («nitten hundrede halvfems», «atten
    // hundrede fem», «nitten hundrede»), any other as a cardinal.
    void Year(std::u16string_view digits, std::u16string *words);
    // Two digits as a pair is said in a telephone number: «12» tolv, «05» nul fem.
    void Pair(std::u16string_view digits, std::u16string *words);
    // The digits after a decimal comma: one or two without a leading zero as
    // a number («komma fem», «komma fjorten»), any other digit by digit.
    void DecimalPart(std::u16string_view digits, std::u16string *words);
    // A whole number: digit by digit when it starts with a zero («007»),
    // else a cardinal (which the reader itself spells past 15 digits).
    void Whole(std::u16string_view digits, std::u16string *words);

  private:
    void Read(const char *reader, std::u16string_view digits, std::u16string *words);
    // Read for a reader that reads a value alike whatever zeros lead it
    // (the cardinal and the ordinal reader), through its words for values
    // below cached_values, asked of it the first time each is read: most
    // numbers in text are small, and the converter makes and decodes a
    // string for every call.
    void ReadSmallValue(const char *reader, std::vector<std::u16string> *cache, unsigned cached_values,
                        std::u16string_view digits, std::u16string *words);

    static constexpr unsigned kCachedValues = 1000;
    static constexpr unsigned kMonthValues = 13;  // 1..12

    struct CStrFree {
        void operator()(CStr s) const { CStrDestroy(s); }
    };
    HConverter converter_;
    std::unique_ptr<std::remove_pointer_t<CStr>, CStrFree> out_;
    std::string narrow_;
    std::u16string decoded_;
    // By value; empty: not read yet.
    std::vector<std::u16string> cardinals_;
    std::vector<std::u16string> ordinals_;
    std::vector<std::u16string> months_;
};

// Appends a blank to words unless it is empty or ends in one.
void SeparateWords(std::u16string *words);
// Appends text to words after SeparateWords.
void AppendWords(std::u16string_view text, std::u16string *words);

// The decimal digits of value.
std::u16string DigitsOf(unsigned value);
// The value of at most nine digits; none of more.
bool SmallValue(std::u16string_view digits, unsigned *value);
// Whether the digits, without their leading zeros, are more than the
// cardinal reader says as a number (it spells them).
bool SpelledByCardinal(std::u16string_view digits);

}  // namespace nlpda_tool::normalise
