// SPDX-License-Identifier: Apache-2.0
// SayAsCardinal: sign, integer part and fraction part of a number text.
#include <string_view>

#include "nuv_utils.h"

namespace {

struct Parts {
    CStr sign;
    CStr integer;
    CStr fraction;
};

void Empty(const Parts &parts) {
    CStrErase(parts.sign, 0);
    CStrErase(parts.integer, 0);
    CStrErase(parts.fraction, 0);
}

// True when text starts with the separator; an empty or null one never matches.
bool StartsWith(std::string_view text, const char *separator) {
    return separator != nullptr && separator[0] != '\0' && text.starts_with(separator);
}

bool Append(CStr part, char c) { return CStrAppendC(part, c) == NUV_OK; }

// Fills the parts from the text without its blanks; false when the text is
// no number or an append fails. Where both separators match, the longer
// one counts, the decimal separator on a tie.
bool Split(std::string_view text, const char *decimal, const char *group, const Parts &parts) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        if (!Append(parts.sign, text[0])) return false;
        text.remove_prefix(1);
    }
    bool in_fraction = false;
    while (!text.empty()) {
        if (text[0] >= '0' && text[0] <= '9') {
            if (!Append(in_fraction ? parts.fraction : parts.integer, text[0])) return false;
            text.remove_prefix(1);
            continue;
        }
        const size_t decimal_length = StartsWith(text, decimal) ? std::string_view(decimal).size() : 0;
        const size_t group_length = StartsWith(text, group) ? std::string_view(group).size() : 0;
        if (in_fraction || (decimal_length == 0 && group_length == 0)) return false;
        in_fraction = decimal_length >= group_length;
        text.remove_prefix(in_fraction ? decimal_length : group_length);
    }
    return true;
}

}  // namespace

extern "C" int SayAsCardinal(const char *text, const char *sep1, const char *sep2, CStr sign, CStr integer,
                             CStr fraction) {
    const Parts parts{sign, integer, fraction};
    Empty(parts);
    if (text == nullptr || sign == nullptr || integer == nullptr || fraction == nullptr) return NUV_ERR_FAIL;
    std::string_view number(text);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    if (!Split(number, sep1, sep2, parts)) {
        Empty(parts);
        return NUV_ERR_FAIL;
    }
    return NUV_OK;
}
