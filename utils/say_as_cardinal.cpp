// SPDX-License-Identifier: Apache-2.0
// SayAsCardinal: splits a number text into sign, integer part and fraction
// part. Grammar, between optional leading and trailing blanks:
//   [+|-] (digit | group separator)* [decimal separator digit*]
// Group separators are dropped; anything else fails and leaves every part empty.
#include <cstring>

#include "nuv_utils.h"

namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Bytes of sep when it stands at text[0..end) in full; 0 when it does not, or
// when sep is null or empty (such a separator never matches).
size_t MatchLength(const char *text, const char *end, const char *sep) {
    if (sep == nullptr || sep[0] == '\0') return 0;
    const size_t length = std::strlen(sep);
    if (static_cast<size_t>(end - text) < length) return 0;
    return std::memcmp(text, sep, length) == 0 ? length : 0;
}

// The three parts being filled.
struct Parts {
    CStr sign;
    CStr integer;
    CStr fraction;
};

void EmptyParts(const Parts &parts) {
    CStrErase(parts.sign, 0);
    CStrErase(parts.integer, 0);
    CStrErase(parts.fraction, 0);
}

// What the byte at the cursor is, by the grammar's separators.
enum class Separator { kNone, kDecimal, kGroup };

struct SeparatorMatch {
    Separator kind;
    size_t length;
};

// The separator at text; when both match, the longer one, the decimal
// separator on a tie.
SeparatorMatch MatchSeparator(const char *text, const char *end, const char *decimal, const char *group) {
    const size_t decimal_length = MatchLength(text, end, decimal);
    const size_t group_length = MatchLength(text, end, group);
    if (decimal_length == 0 && group_length == 0) return {Separator::kNone, 0};
    if (decimal_length >= group_length) return {Separator::kDecimal, decimal_length};
    return {Separator::kGroup, group_length};
}

// Fills parts from the trimmed text [begin, end); false on any departure from
// the grammar or a failed append.
bool SplitNumber(const char *begin, const char *end, const char *decimal, const char *group, const Parts &parts) {
    const char *cursor = begin;
    if (cursor < end && IsSign(*cursor)) {
        if (CStrAppendC(parts.sign, *cursor) != NUV_OK) return false;
        ++cursor;
    }
    bool in_fraction = false;
    while (cursor < end) {
        if (IsDigit(*cursor)) {
            if (CStrAppendC(in_fraction ? parts.fraction : parts.integer, *cursor) != NUV_OK) return false;
            ++cursor;
            continue;
        }
        const SeparatorMatch match = MatchSeparator(cursor, end, decimal, group);
        if (match.kind == Separator::kNone || in_fraction) return false;
        in_fraction = match.kind == Separator::kDecimal;
        cursor += match.length;
    }
    return true;
}

}  // namespace

extern "C" int SayAsCardinal(const char *text, const char *sep1, const char *sep2, CStr sign, CStr integer,
                             CStr fraction) {
    const Parts parts{sign, integer, fraction};
    EmptyParts(parts);
    if (text == nullptr || sign == nullptr || integer == nullptr || fraction == nullptr) return NUV_ERR_FAIL;
    const char *begin = text;
    const char *end = text + std::strlen(text);
    while (begin < end && *begin == kBlank) ++begin;
    while (end > begin && end[-1] == kBlank) --end;
    if (!SplitNumber(begin, end, sep1, sep2, parts)) {
        EmptyParts(parts);
        return NUV_ERR_FAIL;
    }
    return NUV_OK;
}
