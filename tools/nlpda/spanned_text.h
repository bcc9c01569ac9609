// Wide text that remembers, for every code unit, which characters of the
// input it came from, so that each token can be traced back to its source.
#pragma once

#include <cstddef>
#include <cstdint>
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
    std::vector<SourceSpan> spans;  // one per unit of text
};

// UTF-16 text whose first character is character first_char of the input;
// a surrogate pair's two units share their character.
SpannedText MakeSpannedText(std::u16string text, std::uint64_t first_char);

// Gives text->spans the spans MakeSpannedText would give text->text, reusing
// what text->spans holds already.
void SpanFromCharacter(SpannedText *text, std::uint64_t first_char);

// Text whose every unit stands for the same span (what a converter read).
SpannedText MakeUniformText(std::u16string text, SourceSpan span);

// The smallest span covering units [begin, end) of the text; at the end of
// the text (or for no units) an empty span where the units would start.
SourceSpan SpanOf(const SpannedText &text, std::size_t begin, std::size_t end);

// Number of code points in well-formed UTF-8.
std::uint64_t CountCharacters(std::string_view utf8);

}  // namespace nlpda_tool
