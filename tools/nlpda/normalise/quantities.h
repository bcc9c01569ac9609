// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as written in running text — «1.250», «3,5», «299,-» — and what
// may follow one: a scale («mio.»), a currency, a unit or a percent sign.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "normalise/normalise_tables.h"
#include "normalise/normalised_text.h"
#include "normalise/pass.h"

namespace nlpda_tool::normalise {

struct WrittenNumber {
    std::size_t first = 0;      // its first piece
    std::size_t end = 0;        // the piece after it
    std::u16string integer;     // the digits before the decimal comma, without thousands dots
    std::u16string fraction;    // the digits after it
    bool grouped = false;       // written with thousands dots or spaces
    bool whole_amount = false;  // ended in ",-"
};

// The number that starts at piece at (a number piece).
WrittenNumber ParseNumber(const Pass &pass, std::size_t at);

// Whether the number is exactly one («1», not «1,5» nor «01»).
bool IsOne(const WrittenNumber &number);

// What follows a number.
struct NumberSuffix {
    const Scale *scale = nullptr;
    const Currency *currency = nullptr;
    const Unit *unit = nullptr;
    const PercentSign *percent = nullptr;
    std::size_t first = 0;  // its first piece
    std::size_t end = 0;    // the piece after it; first when there is none
    bool empty() const { return scale == nullptr && currency == nullptr && unit == nullptr && percent == nullptr; }
};

// The suffix from piece at on (past one blank); empty when none follows.
NumberSuffix ParseSuffix(const Pass &pass, std::size_t at);

// A currency written at piece at, or null; *end is the piece after it.
// before_number: it stands before its amount («kr. 50», «$10»), which may
// follow it with no blank.
const Currency *CurrencyAt(const Pass &pass, std::size_t at, std::size_t *end, bool before_number);

// Appends the number's words (no suffix) to *words: the integer («en tusind
// to hundrede en halvtreds»), then «komma» and the decimals.
void SayNumber(Pass &pass, const WrittenNumber &number, std::u16string *words);
// The reading a bare number gets.
Reading NumberReading(const WrittenNumber &number);

// Writes number and suffix as words, each with the span of its own pieces;
// returns the reading of the whole.
Reading WriteQuantity(Pass &pass, const WrittenNumber &number, const NumberSuffix &suffix);
// An amount in a currency: «to hundrede ni en halvfems kroner og fem en
// halvfems øre»; scale may be null.
void WriteMoney(Pass &pass, const WrittenNumber &number, const Scale *scale, const Currency &currency,
                std::size_t words_begin, std::size_t words_end);

// Parses and writes the quantity that starts at piece at (a number): its
// words only, within a replacement the caller began. Returns the piece after
// it.
std::size_t WriteQuantityAt(Pass &pass, std::size_t at);

// A "." that ends what a rule read (the «kr.» of «100 kr.») and the text:
// it stays, for the pause.
void KeepSentenceDot(Pass &pass, std::size_t end);

// Reads a parsed number and its suffix as one replacement, noted with their
// reading. Returns the piece after them.
std::size_t ReadQuantity(Pass &pass, const WrittenNumber &number, const NumberSuffix &suffix);

}  // namespace nlpda_tool::normalise
