// SPDX-License-Identifier: GPL-3.0-or-later
// The line format the host's two tab-separated files share, lexicons
// ("word<TAB>pronunciation") and rule sets ("from<TAB>to", as the utility
// library's replacer reads them): a byte-order mark may open the first line,
// a line that starts with '#' is a comment, and a line of blanks says nothing.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace nlpda_tool {

inline constexpr char kColumnSeparator = '\t';
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Starts a comment line; a lexicon's third column, when it has one, is a
// comment starting with it too.
inline constexpr char kCommentMark = '#';

inline bool IsBlank(std::string_view line) { return line.find_first_not_of(kBlanks) == std::string_view::npos; }

// The entry of one raw line (numbered from 1): the line without the
// byte-order mark that may open the first line or the carriage return that
// may end it; empty when the line is blank or a comment.
inline std::string_view EntryText(std::string_view line, std::size_t number) {
    if (number == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlank(line) || line.front() == kCommentMark) return {};
    return line;
}

// Calls visit(line, number) for every line of in that is neither blank nor a
// comment, as EntryText gives it; lines are numbered from 1.
template <typename Visit>
void ForEachEntryLine(std::istream &in, Visit &&visit) {
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        const std::string_view text = EntryText(line, number);
        if (!text.empty()) visit(text, number);
    }
}

}  // namespace nlpda_tool
