// SPDX-License-Identifier: Apache-2.0
// Cardinal numbers: the digit-by-digit reader (converter name "xnd"), the
// cardinal reader ("xn"), and the steps of a cardinal reading that the
// ordinal reader builds on.
//
// A number is read in groups of three digits, most significant first; each
// group below a thousand reads units before tens, joined by "en" ("fem en
// fyrre"), and carries the word of its power of a thousand ("tusind",
// "milion", ...). Threads and ownership as every reader (numbers/reading.h).
#pragma once

#include <nuv_utils.h>

#include <cstddef>

#include "numbers/number_words.h"
#include "numbers/reading.h"

namespace nlpda {

// ---------------------------------------------------------------- readers

// Appends every digit of text as a word of its own, each after a separating
// blank; other bytes write nothing. 0, or kInvalidArgument for a null or
// empty text or a null output.
int ReadDigits(const char *text, CStr out);

// Appends the digits of text (every other byte dropped) read as one Danish
// cardinal: "1234" reads "en tusind to hundrede en fire en tredive". More
// than 15 significant digits are read digit by digit. The output never ends
// in a blank that this reading wrote. 0, kInvalidArgument for a null or empty
// text or a null output, kNoWorkString (output unchanged) when the digits
// cannot be kept.
int ReadCardinal(const char *text, CStr out);

// ---------------------------------------------------------------- digits and groups

// Appends each digit of text (null holds none), in order, to scratch.
// Returns the scratch's length, or a negative value when a digit could not
// be appended (the scratch then holds only the digits before it).
long KeepDigits(const char *text, CStr scratch);

// A number read as groups has at most five groups of three digits.
inline constexpr int kMaxGroups = 5;
inline constexpr std::size_t kGroupDigits = 3;
inline constexpr std::size_t kMaxGroupedDigits = kMaxGroups * kGroupDigits;

// The three-digit groups of a number, most significant first.
struct DigitGroups {
    int values[kMaxGroups];
    int count;

    int last() const { return count - 1; }
    // The power of a thousand that group i stands for: 0 for the last group.
    int ScaleOf(int i) const { return last() - i; }
};

// The groups of a digit string: "1234" gives 1, 234 and "12000" gives 12, 0.
// A text that is null, longer than kMaxGroupedDigits or holds a byte other
// than 0-9 gives no groups (count 0).
DigitGroups SplitGroups(const char *digits);

// ---------------------------------------------------------------- the steps of a reading

// What the opening steps of a cardinal or ordinal reading leave: either the
// reading is finished, with its result, or the number's significant digits
// are left to read group by group (1..kMaxGroups groups, the first not 0).
struct NumberReading {
    bool finished;
    int result;
    DigitGroups groups;
};

// The steps a cardinal and an ordinal reading both begin with, run on text
// into out: a null or empty text or a null output is refused
// (kInvalidArgument); the digits are kept in a work string (kNoWorkString,
// output unchanged, when they cannot be); a text without digits writes
// nothing; all zeros read "nul"; more than kMaxGroupedDigits significant
// digits read digit by digit, leading zeros too. Anything else is split into
// groups for the reader.
NumberReading StartNumberReading(const char *text, CStr out);

// Reads groups 0..end - 1 that are not 0, each as its value, a blank and,
// before the last group, its scale word and a blank. A group of 0 writes
// nothing, not even its scale word.
void ReadScaledGroups(const DigitGroups &groups, int end, CStr out);

// Appends the reading of value 1..999 (any other value writes nothing):
// 345 reads "tre hundrede en fem en fyrre", 101 "en hundrede en en".
void ReadBelowThousand(int value, CStr out);

// Appends a separating blank, the word of the hundreds digit 1..9 and a blank:
// the start of a hundreds reading, which "hundrede" or "hundredte" completes.
void AppendHundredsDigit(int hundreds_digit, CStr out);

// When units_digit is 1..9: its word, a blank, the joiner "en" and a blank.
void AppendUnitsAndJoiner(int units_digit, CStr out);

// The reading of value 1..99 (others write nothing) from the words of a
// cardinal or an ordinal: a separating blank, then below twenty the row of
// below_twenty, from twenty on the units and joiner when the units digit is
// not 0 and the row of tens.
template <std::size_t BelowTwentyWidth, std::size_t TensWidth>
void ReadBelowHundred(int value, const char (&below_twenty)[kUnitWordRows][BelowTwentyWidth],
                      const char (&tens)[kTensWordRows][TensWidth], CStr out) {
    if (value < 1 || value > 99) return;
    AppendSeparatingBlank(out);
    if (value < 20) {
        CStrAppend(out, below_twenty[value]);
        return;
    }
    AppendUnitsAndJoiner(value % 10, out);
    CStrAppend(out, tens[value / 10]);
}

}  // namespace nlpda
