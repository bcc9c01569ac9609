// Blanks between the words of a reading. A plain blank is appended in any
// case; a separating blank only where the output already holds text that
// does not end in a blank.
#pragma once

#include <cstddef>

#include <nuv_utils.h>

namespace nlpda {

inline constexpr char kBlank = ' ';

// Appends one blank unless the output is empty or already ends in a blank.
// 0, or the failing append's result.
int AppendSeparatingBlank(CStr out);

// Drops the output's final blank when it stands at or after start, that is,
// when a reading that began at length start wrote it.
void RemoveOwnFinalBlank(CStr out, std::size_t start);

}  // namespace nlpda
