// SPDX-License-Identifier: GPL-3.0-or-later
// --lines: every input line is one utterance, never cut at a sentence end
// and never joined to the next, numbered by its line; an empty line (or one
// of white space only) is an utterance with no text, so that output line N
// belongs to input line N. A line of more than kMaxUtteranceBytes bytes is
// handed out in pieces of at most that many, cut as the sentence splitter
// cuts an utterance that grows too long (after its last white space), so
// that only a piece at a time is held in memory. Lines end at a line feed;
// the feed belongs to no piece, and a carriage return before it is white
// space at the piece's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "input/byte_source.h"
#include "input/text_framer.h"

namespace nlpda_tool {

class LineFramer : public TextFramer {
  public:
    explicit LineFramer(ByteSource &source) : source_(source) {}

    bool Next(FramedUtterance *out, LinePiece *piece) override;
    bool AnswersWithoutReading() override;
    std::uint64_t bytes_read() const override { return bytes_read_; }

  private:
    // The next piece found in what is read: its end in buffer_, and where
    // the piece after it starts.
    struct Cut {
        std::size_t end;
        std::size_t next;
        bool last;  // the line ends with it
    };

    std::optional<Cut> FindCut() const;
    void Emit(const Cut &cut, FramedUtterance *out, LinePiece *piece);
    std::size_t Pending() const { return buffer_.size() - start_; }
    void Fill();

    ByteSource &source_;
    // Bytes read; those from start_ on are not handed out yet (see ReadNextBlock).
    std::string buffer_;
    std::size_t start_ = 0;
    std::uint64_t start_offset_ = 0;  // input offset of buffer_[start_]
    std::uint64_t bytes_read_ = 0;
    bool end_of_input_ = false;
    bool line_begins_ = true;              // the next piece is the first of its line
    std::uint64_t line_ = 1;               // the line of the next piece
    std::uint64_t column_ = 1;             // its column, in characters
    std::uint64_t characters_before_ = 0;  // characters of the input before the next piece
};

}  // namespace nlpda_tool
