/*
 * Maps the UTF-16 units of a text to the source characters they came from, and counts the
 * characters of UTF-8 text. A text keeps its spans in one of two forms: counted_from alone, when
 * unit i is simply character counted_from + i, or one entry in spans for each unit. The
 * SpanFromCharacter overloads choose the form, and SpanAt and SpanOf check counted_from first, so
 * it must be unset whenever spans is meant to be used. Changing the text's units afterwards calls
 * for setting the spans again.
 */
#include "spanned_text.h"

#include <algorithm>
#include <utility>

namespace nlpda_tool {
namespace {

constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
// One past the last surrogate: high ones run from 0xD800 to 0xDBFF, low ones from 0xDC00 to
// 0xDFFF.
constexpr char16_t kSurrogateEnd = 0xE000;

bool IsLowSurrogate(char16_t unit) { return unit >= kLowSurrogateFirst && unit < kSurrogateEnd; }
bool IsHighSurrogate(char16_t unit) { return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst; }

// Whether any unit is a surrogate, which may share its character with the
// next or the last.
bool HasSurrogate(std::u16string_view units) {
    bool any = false;
    for (const char16_t unit : units) any |= unit >= kHighSurrogateFirst && unit < kSurrogateEnd;
    return any;
}

// SpanOf for counted text: unit i is character first + i.
SourceSpan CountedSpanOf(std::uint64_t first, std::size_t size, std::size_t begin, std::size_t end) {
    // With first 10 and size 5, units 1 to 3 give offset 11, length 2; an empty range at 3 gives
    // 13, length 0; a begin of 7 gives the end, 15. An empty text gives a default span, without
    // first.
    end = std::min(end, size);
    if (begin < end) return {first + begin, end - begin};
    if (begin < size) return {first + begin, 0};
    if (size == 0) return {};
    return {first + size, 0};
}

// Makes text counted from first_char on, with no span per unit.
void CountFrom(SpannedText *text, std::uint64_t first_char) {
    text->spans.clear();
    text->counted_from = first_char;
}

}  // namespace

SourceSpan SpanAt(const SpannedText &text, std::size_t unit) {
    // unit must be within the text: neither form checks it.
    if (text.counted_from) return {*text.counted_from + unit, 1};
    return text.spans[unit];
}

// Text without surrogates, the most of the input, is only counted: writing a
// span for every unit would take eight times the memory of the text itself.
void SpanFromCharacter(SpannedText *text, std::uint64_t first_char) {
    const std::u16string &units = text->text;
    if (!HasSurrogate(units)) {
        CountFrom(text, first_char);
        return;
    }
    // A value left from an earlier use would make the readers ignore the spans written below.
    text->counted_from.reset();
    text->spans.resize(units.size());
    SourceSpan *spans = text->spans.data();
    std::uint64_t character = first_char;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Both halves of a pair get the same character, while a lone surrogate counts as one of
        // its own. From character 5, the units a, high, low, b get 5, 6, 6, 7.
        const bool second_of_pair = i > 0 && IsLowSurrogate(units[i]) && IsHighSurrogate(units[i - 1]);
        if (i > 0 && !second_of_pair) ++character;
        spans[i] = {character, 1};
    }
}

void SpanFromCharacter(SpannedText *text, std::uint64_t first_char, std::uint64_t characters) {
    // A pair makes two units of one character, so equal counts mean there is none and the scan for
    // surrogates can be skipped. This holds only if characters is the count for this very text.
    if (characters != text->text.size()) {
        SpanFromCharacter(text, first_char);
        return;
    }
    CountFrom(text, first_char);
}

SpannedText MakeSpannedText(std::u16string text, std::uint64_t first_char) {
    SpannedText spanned;
    spanned.text = std::move(text);
    SpanFromCharacter(&spanned, first_char);
    return spanned;
}

SpannedText MakeUniformText(std::u16string text, SourceSpan span) {
    SpannedText spanned;
    // The size has to be read before the text is moved away on the next line.
    spanned.spans.assign(text.size(), span);
    spanned.text = std::move(text);
    return spanned;
}

SourceSpan SpanOf(const SpannedText &text, std::size_t begin, std::size_t end) {
    if (text.counted_from) return CountedSpanOf(*text.counted_from, text.text.size(), begin, end);
    end = std::min(end, text.spans.size());
    if (begin >= end) {
        // An empty range still has a place: the start of the unit at begin, or the end of the last
        // span when begin is past the text.
        if (begin < text.spans.size()) return {text.spans[begin].offset, 0};
        if (text.spans.empty()) return {};
        const SourceSpan &last = text.spans.back();
        return {last.offset + last.length, 0};
    }
    std::uint64_t first = text.spans[begin].offset;
    std::uint64_t last_end = first;
    for (std::size_t i = begin; i < end; ++i) {
        // Spans need not ascend, so the result covers the lowest start to the highest end: offsets
        // 4 and 1 with lengths 2 and 1 give offset 1, length 5.
        first = std::min(first, text.spans[i].offset);
        last_end = std::max(last_end, text.spans[i].offset + text.spans[i].length);
    }
    return {first, last_end - first};
}

std::uint64_t CountCharacters(std::string_view utf8) {
    std::uint64_t count = 0;
    for (std::size_t begin = 0; begin < utf8.size(); begin += kByteCountStretch) {
        // Eight bits hold the count of one stretch only while kByteCountStretch is at most 255; a
        // longer stretch could wrap before it is added to count.
        std::uint8_t stretch_count = 0;
        for (const char c : utf8.substr(begin, kByteCountStretch))
            stretch_count =
                static_cast<std::uint8_t>(stretch_count + (StartsCharacter(static_cast<unsigned char>(c)) ? 1 : 0));
        count += stretch_count;
    }
    return count;
}

}  // namespace nlpda_tool
