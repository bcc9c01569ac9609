// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a text: its longest runs of bytes that are none of the
// separators, in text order.
#pragma once

#include <string_view>

namespace nlpda_tool {

// Calls visit(field) on each field of text in order; stops and returns false
// as soon as visit does, true after the last field.
template <typename Visit>
bool ForEachField(std::string_view text, std::string_view separators, Visit &&visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(separators, at);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(separators, begin);
        if (end == std::string_view::npos) end = text.size();
        if (!visit(text.substr(begin, end - begin))) return false;
        at = end;
    }
    return true;
}

}  // namespace nlpda_tool
