// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/line_reader.h"

#include <cstring>

#include "input/input_error.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

// Splits a byte source into lines of limited length. Next copies out of a block that Fill replaces
// once at_ reaches filled_, so a line may be gathered from several blocks. After kTooLong the
// remainder is still unread: SkipRest passes over it, otherwise the next call of Next returns it
// as a line of its own. RefuseNul is a separate check on a line already read.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
constexpr char kLineFeed = '\n';

}  // namespace

LineReader::LineReader(ByteSource &source, std::size_t max_line_bytes)
    : source_(source), max_line_bytes_(max_line_bytes), block_(kBlockBytes, '\0') {}

bool LineReader::Fill() {
    at_ = 0;
    filled_ = source_.Read(block_.data(), block_.size());
    return filled_ > 0;
}

LineReader::Result LineReader::Next(std::string *line) {
    line->clear();
    bool read_any = false;
    for (;;) {
        if (at_ == filled_ && !Fill()) {
            // Tells a last line without a feed from the end: "a\nb" gives "a", "b", then kEnd,
            // while "a\n" gives "a", then kEnd with no empty line between.
            if (!read_any) return Result::kEnd;
            ++line_number_;
            return Result::kLine;
        }
        read_any = true;
        const char *begin = block_.data() + at_;
        const std::size_t available = filled_ - at_;
        const auto *feed = static_cast<const char *>(std::memchr(begin, kLineFeed, available));
        const std::size_t length = feed == nullptr ? available : static_cast<std::size_t>(feed - begin);
        // The feed does not count towards the limit. With a limit of 5, "abcde\n" is a whole line;
        // "abcdef\n" gives "abcde" and kTooLong, with at_ left on the "f". The line never exceeds
        // the limit, so the subtraction below cannot wrap.
        if (line->size() + length > max_line_bytes_) {
            const std::size_t room = max_line_bytes_ - line->size();
            line->append(begin, room);
            at_ += room;
            ++line_number_;
            return Result::kTooLong;
        }
        line->append(begin, length);
        at_ += length;
        if (feed != nullptr) {
            ++at_;
            ++line_number_;
            return Result::kLine;
        }
    }
}

// Leaves the line number alone, since Next already counted the line when it returned kTooLong.
void LineReader::SkipRest() {
    for (;;) {
        if (at_ == filled_ && !Fill()) return;
        const char *begin = block_.data() + at_;
        const auto *feed = static_cast<const char *>(std::memchr(begin, kLineFeed, filled_ - at_));
        if (feed != nullptr) {
            at_ += static_cast<std::size_t>(feed - begin) + 1;
            return;
        }
        at_ = filled_;
    }
}

void RefuseNul(std::string_view line, const std::string &name, std::uint64_t line_number) {
    const std::size_t nul = line.find('\0');
    if (nul == std::string_view::npos) return;
    // The column is counted in characters from 1: a NUL after "ab" is at column 3.
    throw InputError(LocatedMessage(name, line_number, 1 + CountCharacters(line.substr(0, nul)),
                                    "NUL byte (a NUL would end the text early)"));
}

}  // namespace nlpda_tool
