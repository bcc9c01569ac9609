// SPDX-License-Identifier: Apache-2.0
// The C string routines for narrow bytes and wide units, taking null as
// the empty text (and as unequal to everything in a comparison).
#include <climits>
#include <cstring>
#include <string_view>

#include "nuv_utils.h"

namespace {

template <typename Unit>
size_t LengthOf(const Unit *s) {
    return s == nullptr ? 0 : std::basic_string_view<Unit>(s).size();
}

// Compares as unsigned units; a null operand orders first and equals nothing.
template <typename Unsigned, typename Unit>
int Compare(const Unit *a, const Unit *b) {
    if (a == nullptr) return -1;
    if (b == nullptr) return 1;
    for (;; ++a, ++b) {
        const auto ua = static_cast<Unsigned>(*a);
        const auto ub = static_cast<Unsigned>(*b);
        if (ua != ub) return ua < ub ? -1 : 1;
        if (ua == 0) return 0;
    }
}

template <typename Unit>
const Unit *Find(const Unit *set, Unit c) {
    if (set == nullptr || c == 0) return nullptr;
    for (; *set != 0; ++set)
        if (*set == c) return set;
    return nullptr;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

extern "C" size_t nuv_strlen(const char *s) { return LengthOf(s); }

extern "C" size_t nuv_wcslen(const char16_t *s) { return LengthOf(s); }

extern "C" int nuv_strcmp(const char *a, const char *b) { return Compare<unsigned char>(a, b); }

extern "C" int nuv_wcscmp(const char16_t *a, const char16_t *b) { return Compare<char16_t>(a, b); }

extern "C" const char *nuv_strchr(const char *set, int c) { return Find(set, static_cast<char>(c)); }

extern "C" const char16_t *nuv_wcschr(const char16_t *set, char16_t c) { return Find(set, c); }

extern "C" char16_t *nuv_wcscpy(char16_t *dst, const char16_t *src) {
    if (dst == nullptr) return nullptr;
    const size_t length = LengthOf(src);
    if (length != 0) std::memmove(dst, src, length * sizeof(char16_t));
    dst[length] = 0;
    return dst;
}

extern "C" char16_t *nuv_wcsncpy(char16_t *dst, const char16_t *src, size_t n) {
    if (dst == nullptr) return nullptr;
    size_t i = 0;
    for (; src != nullptr && i < n && src[i] != 0; ++i) dst[i] = src[i];
    for (; i < n; ++i) dst[i] = 0;
    return dst;
}

extern "C" int nuv_atoi(const char *s) {
    if (s == nullptr) return 0;
    while (IsSpace(*s)) ++s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        value = value * 10 + (*s - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) return value > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
