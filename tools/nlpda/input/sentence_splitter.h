// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts plain UTF-8 text into utterances as it is read, so that only the
// utterance at hand is held in memory.
//
// An utterance ends after a run of ".", "!" or "?" (and any closing brackets
// or quotes after it) that white space or the end of the input follows, and
// before a blank line. A lone "." does not end one after a known abbreviation
// (as written, preceded by no letter or digit), nor after a number when the
// next word starts with a small letter or a digit: «Kom du 3. maj?» is one
// utterance. With PeriodRules::kNormaliser, the normaliser answers for a lone
// "." instead (its abbreviations, initials and ordinals; see
// normalise/sentence_ends.h). An utterance that would grow past
// kMaxUtteranceBytes is cut at its last white space (or, with none, at a
// character boundary).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/byte_source.h"

namespace nlpda_tool {

inline constexpr std::size_t kMaxUtteranceBytes = 1 << 14;

// The offset of the first byte at or after from that may end an utterance
// (".", "!", "?" or a line feed), or bytes.size() when there is none.
std::size_t FindCutCandidate(std::string_view bytes, std::size_t from);

// Where an utterance that would grow past kMaxUtteranceBytes is cut: after
// the last white space among its first kMaxUtteranceBytes bytes or, with
// none, at the last character boundary there. pending holds at least
// kMaxUtteranceBytes bytes; the result is from 1 to kMaxUtteranceBytes.
std::size_t ForcedCutLength(std::string_view pending);

// The bytes of one utterance and where they start in the input.
struct RawUtterance {
    std::string bytes;
    std::uint64_t byte_offset = 0;
};

// Who says whether a lone "." after a word or number ends a sentence: the
// abbreviations of --rules and the ordinal test alone, or the normaliser too.
enum class PeriodRules { kRulesOnly, kNormaliser };

class SentenceSplitter {
  public:
    // abbreviations: UTF-8 words ending in ".", such as "kl.".
    SentenceSplitter(ByteSource &source, std::vector<std::string> abbreviations,
                     PeriodRules period_rules = PeriodRules::kRulesOnly)
        : source_(source), abbreviations_(std::move(abbreviations)), period_rules_(period_rules) {}

    // The next utterance; false at the end of the input. Utterances cover the
    // input without gap or overlap, white space between sentences included.
    bool Next(RawUtterance *out);

    // Whether Next would answer from what is read already, without asking
    // the source for more (which may wait).
    bool AnswersWithoutReading();

    // Bytes taken from the source so far.
    std::uint64_t bytes_read() const { return bytes_read_; }

  private:
    // What a possible sentence end turned out to be.
    struct Verdict {
        enum Kind { kCut, kNoCut, kNeedMore } kind;
        std::size_t position;  // kCut: where the utterance ends; kNoCut: where scanning goes on
    };

    std::optional<std::size_t> FindCut();
    Verdict JudgeTerminal(std::size_t at) const;
    Verdict JudgeLineFeed(std::size_t at) const;
    Verdict JudgeAfterNumber(std::size_t period, std::size_t after) const;
    Verdict JudgeByNormaliser(std::size_t period, std::size_t after) const;
    bool EndsWithAbbreviation(std::size_t end) const;
    std::size_t ClosersEnd(std::size_t at) const;
    std::size_t ForcedCut() const;
    std::size_t Pending() const { return buffer_.size() - start_; }
    void Emit(std::size_t end, RawUtterance *out);
    void Fill();

    ByteSource &source_;
    std::vector<std::string> abbreviations_;
    PeriodRules period_rules_;
    // Bytes read; those from start_ on are not yet handed out. The part
    // before start_ is dropped only when it is at least half the buffer, so
    // each byte is moved a bounded number of times however short the
    // utterances are.
    std::string buffer_;
    std::size_t start_ = 0;
    std::uint64_t start_offset_ = 0;  // input offset of buffer_[start_]
    std::size_t scan_ = 0;            // buffer_[start_, scan_) holds no sentence end
    std::optional<std::size_t> cut_;  // where the next utterance ends, once found
    std::uint64_t bytes_read_ = 0;
    bool end_of_input_ = false;
};

}  // namespace nlpda_tool
