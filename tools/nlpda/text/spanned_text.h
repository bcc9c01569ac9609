// SPDX-License-Identifier: GPL-3.0-or-later
// Wide text that remembers, for every code unit, which characters of the
// input it came from, so that each token can be traced back to its source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nlpda_tool {

// A stretch of the input in characters (code points): where it starts and
// how many it holds.
struct SourceSpan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct SpannedText {
    std::u16string text;
    // One per unit of text; or none, while counted_from is set, for text in
    // which every unit is a character of its own, the characters one after
    // another from counted_from on (text read straight from the input, with
    // no surrogate pair). Read them through SpanAt and SpanOf.
    std::vector<SourceSpan> spans;
    std::optional<std::uint64_t> counted_from;
};

// The span of unit `unit` (< text.text.size()).
SourceSpan SpanAt(const SpannedText &text, std::size_t unit);

// UTF-16 text whose first character is character first_char of the input;
// a surrogate pair's two units share their character.
SpannedText MakeSpannedText(std::u16string text, std::uint64_t first_char);

// Gives text the spans MakeSpannedText would give text->text, reusing what
// text->spans holds already.
void SpanFromCharacter(SpannedText *text, std::uint64_t first_char);
// The same for well-formed UTF-16 (as DecodeUtf8 makes it) known to hold
// `characters` characters: when there are as many units, there is no
// surrogate pair, and the units are not read to find one.
void SpanFromCharacter(SpannedText *text, std::uint64_t first_char, std::uint64_t characters);

// Text whose every unit stands for the same span (what a converter read).
SpannedText MakeUniformText(std::u16string text, SourceSpan span);

// The smallest span covering units [begin, end) of the text; at the end of
// the text (or for no units) an empty span where the units would start.
SourceSpan SpanOf(const SpannedText &text, std::size_t begin, std::size_t end);

// UTF-8 continuation bytes run from the first to just below the first lead
// byte of a multi-byte sequence.
inline constexpr unsigned char kFirstContinuationByte = 0x80;
inline constexpr unsigned char kFirstMultiByteLead = 0xC0;

// Whether a byte of well-formed UTF-8 starts a code point (is no
// continuation byte).
inline bool StartsCharacter(unsigned char byte) { return byte < kFirstContinuationByte || byte >= kFirstMultiByteLead; }

// Number of code points in well-formed UTF-8.
std::uint64_t CountCharacters(std::string_view utf8);

// Number of code points in well-formed UTF-8 after its last line feed; all
// of them when it holds none.
std::uint64_t CountCharactersAfterLastFeed(std::string_view utf8);

// Counts of bytes are kept a byte wide over stretches this long, which they
// cannot overflow, so that a vectorized count adds sixteen byte lanes a step
// instead of widening each byte to a 64-bit lane first.
inline constexpr std::size_t kByteCountStretch = 255;

}  // namespace nlpda_tool
