// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of a byte source, each read only as far as a limit, so that a line
// without end (`--lexicon /dev/zero`) is refused as soon as it passes the
// limit rather than read into memory whole. Memory: the limit and one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/byte_source.h"

namespace nlpda_tool {

class LineReader {
  public:
    enum class Result { kLine, kTooLong, kEnd };

    // source is borrowed for the reader's life.
    LineReader(ByteSource &source, std::size_t max_line_bytes);

    // The next line, without its line feed, into *line: kLine; kEnd when the
    // input has no more. A line longer than the limit gives kTooLong as soon
    // as that is known, with the first max_line_bytes bytes in *line and the
    // rest unread (SkipRest passes over it). A read error throws InputError.
    Result Next(std::string *line);

    // Passes over the rest of the line that Next found too long.
    void SkipRest();

    // The 1-based number of the line Next gave last.
    std::uint64_t line_number() const { return line_number_; }
    const std::string &name() const { return source_.name(); }

  private:
    bool Fill();

    ByteSource &source_;
    std::size_t max_line_bytes_;
    std::string block_;
    std::size_t at_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t line_number_ = 0;
};

// Throws InputError "name:line:column: NUL byte ..." when the line holds a
// NUL, which no text of the host may hold: it would end the text early.
void RefuseNul(std::string_view line, const std::string &name, std::uint64_t line_number);

}  // namespace nlpda_tool
