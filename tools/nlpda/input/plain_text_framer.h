// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of reading plain text, which has to run in input order: the
// splitter cuts the input, and each utterance that holds anything but white
// space is numbered and told where it starts (character, line and column).
// What is left (checking the bytes as UTF-8, the rules and the tokens) needs
// nothing of the utterances before it; see BuildPlainUtteranceInto.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/byte_source.h"
#include "input/sentence_splitter.h"

namespace nlpda_tool {

struct FramedUtterance {
    RawUtterance raw;
    std::size_t mark_bytes = 0;    // bytes of the input's byte order mark at its start, which is no text
    std::uint64_t first_char = 0;  // the input character raw.bytes[mark_bytes] is
    std::uint64_t characters = 0;  // characters in raw.bytes from mark_bytes on
    std::uint64_t line = 1;        // line of raw.bytes[0]
    std::uint64_t column = 1;      // its column, in characters
    std::size_t number = 0;        // 1-based, counting utterances that hold anything
};

class PlainTextFramer {
  public:
    // abbreviations and period_rules: see SentenceSplitter.
    PlainTextFramer(ByteSource &source, std::vector<std::string> abbreviations,
                    PeriodRules period_rules = PeriodRules::kRulesOnly)
        : splitter_(source, std::move(abbreviations), period_rules) {}

    // The next utterance that holds anything but white space; false at the end.
    bool Next(FramedUtterance *out);

    // Whether Next would answer from what is read already, without asking
    // the source for more (which may wait). White space it passes over
    // meanwhile is taken as Next would take it.
    bool AnswersWithoutReading();

    std::uint64_t bytes_read() const { return splitter_.bytes_read(); }

  private:
    // Frames raw and moves the position past it; false when it is only
    // white space. When true, raw's bytes are out's, and raw has out's old
    // bytes for their buffer to be filled again.
    bool Frame(RawUtterance *raw, FramedUtterance *out);

    SentenceSplitter splitter_;
    RawUtterance spare_;                    // the splitter's next utterance, in a buffer handed back and forth
    std::optional<FramedUtterance> ahead_;  // framed by AnswersWithoutReading, for the next Next
    std::uint64_t characters_before_ = 0;   // characters of the input before the next utterance
    std::uint64_t line_ = 1;                // line of the next utterance's first byte
    std::uint64_t column_ = 1;              // its column, in characters
    std::size_t count_ = 0;
};

}  // namespace nlpda_tool
