// SPDX-License-Identifier: Apache-2.0
// Strings: the library's versions of the C string routines, for narrow bytes
// and wide (UTF-16) units. Every routine accepts null where the C one would
// crash: null text is empty, and a null operand of a comparison is unequal to
// everything, itself included.
#include <climits>

#include "nuv_utils.h"

namespace {

// What a comparison with a null operand gives: nonzero, null ordered first.
constexpr int kNullFirst = -1;
constexpr int kNullSecond = 1;

constexpr bool IsAtoiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Unit>
size_t LengthOf(const Unit *s) {
    if (s == nullptr) return 0;
    size_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

// Compares as unsigned units, so that bytes above 0x7F order after ASCII.
template <typename Unsigned, typename Unit>
int CompareUnits(const Unit *a, const Unit *b) {
    if (a == nullptr) return kNullFirst;
    if (b == nullptr) return kNullSecond;
    if (a == b) return 0;
    for (;; ++a, ++b) {
        auto ua = static_cast<Unsigned>(*a);
        auto ub = static_cast<Unsigned>(*b);
        if (ua != ub) return ua < ub ? -1 : 1;
        if (ua == 0) return 0;
    }
}

template <typename Unit>
const Unit *FindUnit(const Unit *set, Unit c) {
    if (set == nullptr || c == 0) return nullptr;
    for (; *set != 0; ++set)
        if (*set == c) return set;
    return nullptr;
}

// Accumulates the digits at s as a negative number (the negative range is
// the larger one), stopping at INT_MIN when the text runs past it.
int NegativeDigitsValue(const char *s) {
    int value = 0;
    for (; IsDecimalDigit(*s); ++s) {
        int digit = *s - '0';
        if (value < (INT_MIN + digit) / 10) return INT_MIN;
        value = value * 10 - digit;
    }
    return value;
}

}  // namespace

extern "C" size_t nuv_strlen(const char *s) { return LengthOf(s); }

extern "C" size_t nuv_wcslen(const char16_t *s) { return LengthOf(s); }

extern "C" int nuv_strcmp(const char *a, const char *b) { return CompareUnits<unsigned char>(a, b); }

extern "C" int nuv_wcscmp(const char16_t *a, const char16_t *b) { return CompareUnits<char16_t>(a, b); }

// As C's strchr, c is taken as a byte (so a char that went through int
// sign extension still matches); the byte 0 is never a member.
extern "C" const char *nuv_strchr(const char *set, int c) {
    return FindUnit(set, static_cast<char>(static_cast<unsigned char>(c)));
}

extern "C" const char16_t *nuv_wcschr(const char16_t *set, char16_t c) { return FindUnit(set, c); }

// A null src is the empty text: dst gets a terminator.
extern "C" char16_t *nuv_wcscpy(char16_t *dst, const char16_t *src) {
    if (dst == nullptr) return nullptr;
    size_t i = 0;
    if (src != nullptr)
        for (; src[i] != 0; ++i) dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

// Writes exactly n units. A src shorter than n is not read past its
// terminator: the rest of the n units are zeros (a null src is empty).
extern "C" char16_t *nuv_wcsncpy(char16_t *dst, const char16_t *src, size_t n) {
    if (dst == nullptr) return nullptr;
    size_t i = 0;
    if (src != nullptr)
        for (; i < n && src[i] != 0; ++i) dst[i] = src[i];
    for (; i < n; ++i) dst[i] = 0;
    return dst;
}

extern "C" int nuv_atoi(const char *s) {
    if (s == nullptr) return 0;
    while (IsAtoiSpace(*s)) ++s;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    int value = NegativeDigitsValue(s);
    if (negative) return value;
    return value == INT_MIN ? INT_MAX : -value;
}
