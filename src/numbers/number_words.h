// SPDX-License-Identifier: Apache-2.0
// The Danish words the number, ordinal, month and say-as readers build their
// output from. Each table is a block of fixed-width rows indexed directly by
// a value: row i holds one zero-terminated word and zero bytes after it, and
// an empty row stands where no word belongs. The readers compute every index
// themselves and keep it inside the rows they use. Constant data, shared
// read-only by every thread.
#pragma once

#include <cstddef>

namespace nlpda {

inline constexpr std::size_t kUnitWordRows = 20;
inline constexpr std::size_t kUnitWordWidth = 8;
inline constexpr std::size_t kTensWordRows = 10;
inline constexpr std::size_t kTensWordWidth = 11;
inline constexpr std::size_t kMonthNameRows = 12;
inline constexpr std::size_t kMonthNameWidth = 10;
inline constexpr std::size_t kScaleWordRows = 5;
inline constexpr std::size_t kScaleWordWidth = 9;
inline constexpr std::size_t kOrdinalUnitWordWidth = 10;
inline constexpr std::size_t kOrdinalTensWordWidth = 21;
inline constexpr std::size_t kOrdinalScaleWordWidth = 11;

// Cardinal words for 0..19: values below twenty, hundreds digits, units read
// before a tens word, single digits, and zero.
inline constexpr char UnitWords[kUnitWordRows][kUnitWordWidth] = {
    "nul", "en",     "to",   "tre",     "fire",    "fem",    "seks",    "syv",    "otte",  "ni",
    "ti",  "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten",
};

// Cardinal tens words by the tens digit of 20..99; rows 0 and 1 are empty.
inline constexpr char TensWords[kTensWordRows][kTensWordWidth] = {
    "", "", "tyve", "tredive", "fyrre", "halvtreds", "tres", "halvfjerds", "firs", "halvfems",
};

// Row m - 1 names month m.
inline constexpr char MonthNames[kMonthNameRows][kMonthNameWidth] = {
    "januar", "februar", "marts",     "april",   "maj",      "juni",
    "juli",   "august",  "september", "oktober", "november", "december",
};

// Cardinal words for a thousand to the power k, by k; row 0 is empty.
inline constexpr char ScaleWords[kScaleWordRows][kScaleWordWidth] = {
    "", "tusind", "milion", "milliard", "billion",
};

// Ordinal words for 0..19. Row 0 is never read: an ordinal zero reads as the
// cardinal "nul". Row 1 holds "første" with its o-slash as two UTF-8 bytes.
inline constexpr char OrdinalUnitWords[kUnitWordRows][kOrdinalUnitWordWidth] = {
    "nulte",     "f\xC3\xB8rste", "anden",     "tredje",   "fjerde",  "femte",    "sjette",
    "syvende",   "ottende",       "niende",    "tiende",   "ellevte", "tolvte",   "trettende",
    "fjortende", "femtende",      "sekstende", "syttende", "attende", "nittende",
};

// Ordinal tens words by the tens digit of 20..99; rows 0 and 1 are empty.
inline constexpr char OrdinalTensWords[kTensWordRows][kOrdinalTensWordWidth] = {
    "",
    "",
    "tyvende",
    "tredivete",
    "fyrretyvende",
    "halvtresindstyvende",
    "tresindstyvende",
    "halvfjersindstyvende",
    "firsindstyvende",
    "halvfemsindstyvende",
};

// Ordinal words for a thousand to the power k, by k; row 0 is empty.
inline constexpr char OrdinalScaleWords[kScaleWordRows][kOrdinalScaleWordWidth] = {
    "", "tusinde", "millionte", "milliardte", "billionte",
};

// Zero, in every reading: row 0 of UnitWords.
inline constexpr const char (&ZeroWord)[kUnitWordWidth] = UnitWords[0];
// Read after a hundreds digit.
inline constexpr char HundredWord[] = "hundrede";
// Joins a units word to the tens word after it, and (in cardinals only)
// "hundrede" to the remainder that follows it. Spelt like row 1 of
// UnitWords, but a word with a role of its own.
inline constexpr char JoinWord[] = "en";
// Ends an ordinal whose last group is an exact hundred.
inline constexpr char OrdinalHundredWord[] = "hundredte";

// Words of the say-as reader.
inline constexpr char kPlusWord[] = "plus";
inline constexpr char kMinusWord[] = "min";
inline constexpr char kDecimalWord[] = "komma";

// Danish notation: a comma marks the decimal fraction, a full stop groups
// thousands.
inline constexpr char kDefaultDecimalSeparator[] = ",";
inline constexpr char kDefaultGroupSeparator[] = ".";

}  // namespace nlpda
