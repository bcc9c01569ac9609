// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text cut into utterances in input order, as the front end reads it:
// at sentence ends (PlainTextFramer), or one utterance per input line
// (--lines, LineFramer). A framer belongs to the thread that reads with it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "input/plain_text_framer.h"

namespace nlpda_tool {

// Where an utterance stands in its input line. Sentences, and lines that fit
// the utterance limit, are whole: first and last. A longer line is read in
// pieces, so that memory stays bounded, and printed as one output line.
struct LinePiece {
    bool first = true;  // the line's first piece: the output line begins with it
    bool last = true;   // its last: the output line ends after it
};

class TextFramer {
  public:
    virtual ~TextFramer() = default;
    // The next utterance and where it stands in its line; false at the end.
    virtual bool Next(FramedUtterance *out, LinePiece *piece) = 0;
    // Whether Next would answer from what is read already, without asking
    // the source for more (which may wait).
    virtual bool AnswersWithoutReading() = 0;
    // Bytes taken from the source so far.
    virtual std::uint64_t bytes_read() const = 0;
};

// Sentences: every utterance is whole.
class SentenceFramer : public TextFramer {
  public:
    // abbreviations and period_rules: see SentenceSplitter.
    SentenceFramer(ByteSource &source, std::vector<std::string> abbreviations,
                   PeriodRules period_rules = PeriodRules::kRulesOnly)
        : framer_(source, std::move(abbreviations), period_rules) {}

    bool Next(FramedUtterance *out, LinePiece *piece) override {
        *piece = LinePiece{};
        return framer_.Next(out);
    }
    bool AnswersWithoutReading() override { return framer_.AnswersWithoutReading(); }
    std::uint64_t bytes_read() const override { return framer_.bytes_read(); }

  private:
    PlainTextFramer framer_;
};

}  // namespace nlpda_tool
