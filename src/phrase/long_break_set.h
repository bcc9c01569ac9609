// SPDX-License-Identifier: Apache-2.0
// The long break characters as the punctuation rule asks about them.
#pragma once

namespace nlpda {

// The answer of nuv_wcschr(set, c) != nullptr (the terminator is no member, a
// null set holds nothing), asked here: the set is a few characters, shorter
// to scan than the call into the library is to make.
constexpr bool IsMemberOf(const char16_t *set, char16_t c) {
    if (set == nullptr || c == 0) return false;
    for (; *set != 0; ++set)
        if (*set == c) return true;
    return false;
}

// The interface's long_break_chars as the phrase walk asks it: a mark whose
// first character is in the set gives a long pause.
class LongBreakSet {
  public:
    explicit LongBreakSet(const char16_t *set) : set_(set) {}

    bool Holds(char16_t c) const { return IsMemberOf(set_, c); }

  private:
    const char16_t *set_;
};

}  // namespace nlpda
