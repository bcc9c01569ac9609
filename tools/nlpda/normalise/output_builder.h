// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the normalised text from the input: what is not replaced is copied
// unit by unit with its span; a replacement's words carry the span of the
// input units they stand for, and the replaced stretch is noted with the
// kind of its reading. Replacements come in text order.
#pragma once

#include <cstddef>
#include <string_view>

#include "normalise/normalised_text.h"

namespace nlpda_tool::normalise {

class OutputBuilder {
  public:
    // Starts on in, writing to *out (whose buffers are reused).
    OutputBuilder(const SpannedText &in, NormalisedText *out);

    // Replaces the input from unit `begin` (>= the end of the last
    // replacement) on: what lies before it is copied first.
    void Begin(std::size_t begin);
    // Blank-separated words for input units [begin, end): a blank goes
    // before them unless the text so far ends in white space or an
    // opening bracket or quote.
    void Words(std::u16string_view words, std::size_t begin, std::size_t end);
    // Units as they are (a mark, or a folded letter), with no blank added.
    void Units(std::u16string_view units, std::size_t begin, std::size_t end);
    // Ends the replacement at input unit end and notes its reading over
    // [the Begin unit, end).
    void End(std::size_t end, Reading reading);
    // The same without a reading (white space written as a blank).
    void EndUnnoted(std::size_t end);

    // Copies what is left; false when nothing was replaced (*out is then
    // not filled: the input is the normalised text).
    bool Finish();

  private:
    void Reserve();
    void CopyTo(std::size_t end);
    void Put(char16_t unit, SourceSpan span);
    void PutAll(std::u16string_view units, SourceSpan span);

    const SpannedText &in_;
    NormalisedText *out_;
    std::size_t copied_ = 0;       // input units before this are written
    std::size_t begin_ = 0;        // the replacement's first input unit
    std::size_t reading_out_ = 0;  // its first output unit
    bool replaced_ = false;
    bool blank_after_ = false;  // a word ended: a letter copied next needs a blank
};

// Whether a unit ends a word: a letter or digit that a following word must
// be kept apart from.
bool EndsWord(char16_t unit);

}  // namespace nlpda_tool::normalise
