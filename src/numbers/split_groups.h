// The split of a digit string into three-digit groups, most significant
// first: "1234" gives 1, 234 and "12000" gives 12, 0.
#pragma once

#include <cstddef>

namespace nlpda {

// A number read as groups has at most five groups of three digits.
inline constexpr int kMaxGroups = 5;
inline constexpr std::size_t kGroupDigits = 3;
inline constexpr std::size_t kMaxGroupedDigits = kMaxGroups * kGroupDigits;

using GroupList = int[kMaxGroups];

// Fills groups with the values of digits and returns their count. A text
// that is null, longer than kMaxGroupedDigits or holds a byte other than
// 0-9 gives 0 and leaves groups alone.
int SplitGroups(const char *digits, GroupList &groups);

}  // namespace nlpda
