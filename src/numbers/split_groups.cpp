/*
 * Cuts a digit string into groups of a thousand, most significant first, and gives 0 for an empty,
 * over-long or non-digit string.
 */
#include "numbers/split_groups.h"

#include <nuv_utils.h>

#include "numbers/keep_digits.h"

namespace nlpda {

namespace {

bool AllDigits(const char *text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        if (!IsAsciiDigit(text[i])) return false;
    }
    return true;
}

int ValueOfDigits(const char *digits, std::size_t length) {
    int value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value * 10 + DigitValue(digits[i]);
    return value;
}

}  // namespace

int SplitGroups(const char *digits, GroupList &groups) {
    const std::size_t length = nuv_strlen(digits);
    // The length limit also bounds how many groups are written below.
    if (length > kMaxGroupedDigits || !AllDigits(digits, length)) return 0;
    int count = 0;
    // The odd digits go first so that the other groups are full: "1234" has 4 % 3 = 1, giving 1
    // and 234.
    std::size_t first = length % kGroupDigits;
    if (first != 0) groups[count++] = ValueOfDigits(digits, first);
    for (std::size_t at = first; at < length; at += kGroupDigits)
        groups[count++] = ValueOfDigits(digits + at, kGroupDigits);
    return count;
}

}  // namespace nlpda
