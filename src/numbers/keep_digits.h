// The digit filter: of a narrow text only the bytes 0-9 count; signs,
// separators, letters, blanks and bytes above 0x7F are all dropped.
#pragma once

#include <nuv_utils.h>

namespace nlpda {

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of an ASCII digit.
constexpr int DigitValue(char c) { return c - '0'; }

// Appends each digit of text (null holds none), in order, to scratch.
// Returns the scratch's length, or a negative value when a digit could not
// be appended (the scratch then holds only the digits before it).
long KeepDigits(const char *text, CStr scratch);

}  // namespace nlpda
