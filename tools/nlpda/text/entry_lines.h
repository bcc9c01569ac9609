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
// Starts a comment line; a lexicon's third column, when it has one, is a
// comment starting with it too.
inline constexpr char kCommentMark = '#';

inline bool IsBlank(std::string_view line) { return line.find_first_not_of(kBlanks) == std::string_view::npos; }

// Calls visit(line, number) for every line of in that is neither blank nor a
// comment, without its byte-order mark or the carriage return that ends it;
// lines are numbered from 1.
template <typename Visit>
void ForEachEntryLine(std::istream &in, Visit &&visit) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        std::string_view text(line);
        if (number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (IsBlank(text) || text.front() == kCommentMark) continue;
        visit(text, number);
    }
}

}  // namespace nlpda_tool
