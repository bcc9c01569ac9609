// SPDX-License-Identifier: Apache-2.0
// What every number reader shares: its result codes, the blanks between the
// words it writes, the ASCII digits it reads, and the work string that holds
// its intermediate text for one call.
//
// Every reader appends to an output CStr its caller owns and keeps no state:
// calls on different output strings may run on different threads at once.
#pragma once

#include <nuv_utils.h>

#include <cstddef>

namespace nlpda {

// ---------------------------------------------------------------- results

inline constexpr int kReadOk = 0;
// A null or empty text, a null output or a null or empty say-as type.
inline constexpr int kInvalidArgument = -10;
// A work string could not be made (or could not hold the digits).
inline constexpr int kNoWorkString = -9;

constexpr bool IsNullOrEmpty(const char *text) { return text == nullptr || *text == '\0'; }

// ---------------------------------------------------------------- digits

// Of a narrow text only the bytes 0-9 are digits; signs, separators,
// letters, blanks and bytes above 0x7F are not.
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of an ASCII digit.
constexpr int DigitValue(char c) { return c - '0'; }

// ---------------------------------------------------------------- blanks

// A plain blank is appended in any case; a separating blank only where the
// output already holds text that does not end in a blank.
inline constexpr char kBlank = ' ';

// Appends one blank unless the output is empty or already ends in a blank.
// 0, or the failing append's result.
inline int AppendSeparatingBlank(CStr out) {
    if (CStrLength(out) == 0 || CStrLastC(out) == kBlank) return kReadOk;
    return CStrAppendC(out, kBlank);
}

// Drops the output's final blank when it stands at or after start, that is,
// when a reading that began at length start wrote it.
inline void RemoveOwnFinalBlank(CStr out, std::size_t start) {
    const std::size_t length = CStrLength(out);
    if (length > start && CStrLastC(out) == kBlank) CStrErase(out, length - 1);
}

// ---------------------------------------------------------------- work string

inline constexpr std::size_t kWorkStringCapacity = 256;

// A CStr that lives for one reader call: made with the readers' initial
// capacity and destroyed when the holder goes out of scope, on every path.
class WorkString {
  public:
    WorkString() : string_(CStrCreate(kWorkStringCapacity)) {}
    ~WorkString() { CStrDestroy(string_); }
    WorkString(const WorkString &) = delete;
    WorkString &operator=(const WorkString &) = delete;

    // False when the string could not be made.
    bool made() const { return string_ != nullptr; }
    CStr get() const { return string_; }

  private:
    CStr string_;
};

}  // namespace nlpda
