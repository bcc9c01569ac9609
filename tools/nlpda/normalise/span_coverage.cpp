// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/span_coverage.h"

#include <vector>

#include "normalise/text_pieces.h"

namespace nlpda_tool::normalise {
namespace {

// Checks a normalised text against its input and stops at the first breach, which Fail puts into
// *why. KeepsSpans walks the output units first and records which source characters they stand
// for, then walks the input to find characters nobody stands for, and last compares the readings
// with both texts. The second walk depends on the record made by the first.
bool Fail(std::string *why, std::string message) {
    *why = std::move(message);
    return false;
}

}  // namespace

bool KeepsSpans(const SpannedText &in, const NormalisedText &out, std::string *why) {
    const SpannedText &text = out.text;
    if (!text.counted_from && text.spans.size() != text.text.size())
        return Fail(why, "a span for each unit: " + std::to_string(text.spans.size()) + " for " +
                             std::to_string(text.text.size()));
    const SourceSpan whole = SpanOf(in, 0, in.text.size());
    const std::uint64_t input_end = whole.offset + whole.length;
    // Which input characters some unit stands for, counted from whole.offset.
    std::vector<bool> covered(whole.length, false);
    std::uint64_t last_offset = whole.offset;
    for (std::size_t unit = 0; unit < text.text.size(); ++unit) {
        const SourceSpan span = SpanAt(text, unit);
        // This must come before the marking below, which uses the span as an index into covered.
        if (span.offset < whole.offset || span.offset + span.length > input_end)
            return Fail(why, "unit " + std::to_string(unit) + " stands for characters outside the input");
        // Equal offsets pass, since several units may stand for the same characters, as when a
        // number becomes a word.
        if (span.offset < last_offset) return Fail(why, "unit " + std::to_string(unit) + " goes back in the input");
        last_offset = span.offset;
        for (std::uint64_t c = span.offset; c < span.offset + span.length; ++c) covered[c - whole.offset] = true;
    }
    for (std::size_t unit = 0; unit < in.text.size(); ++unit) {
        // Blanks may disappear without being counted as lost.
        if (IsBlankUnit(in.text[unit])) continue;
        const SourceSpan span = SpanAt(in, unit);
        for (std::uint64_t c = span.offset; c < span.offset + span.length; ++c)
            if (!covered[c - whole.offset]) return Fail(why, "input unit " + std::to_string(unit) + " is lost");
    }
    std::size_t last_end = 0;
    std::size_t last_in_end = 0;
    for (const ReadingMark &mark : out.readings) {
        if (mark.out_begin < last_end || mark.out_end < mark.out_begin || mark.out_end > text.text.size())
            return Fail(why, "a reading out of order or outside the text");
        // The bounds are tested before the text is compared, because substr throws when it starts
        // past the end. Readings may touch or leave gaps, but not overlap.
        if (mark.in_begin < last_in_end || mark.in_end < mark.in_begin || mark.in_end > in.text.size() ||
            mark.written != std::u16string_view(in.text).substr(mark.in_begin, mark.in_end - mark.in_begin))
            return Fail(why, "a reading whose written text is not the input's");
        last_end = mark.out_end;
        last_in_end = mark.in_end;
    }
    return true;
}

}  // namespace nlpda_tool::normalise
