// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/spanned_text.h"

#include <algorithm>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nlpda_tool {
namespace {

constexpr char kLineFeed = '\n';
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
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

// The characters after the last feed in utf8[0, end), counted back from end
// one byte at a time; count is added.
std::uint64_t CountBackToFeed(std::string_view utf8, std::size_t end, std::uint64_t count) {
    for (; end > 0 && utf8[end - 1] != kLineFeed; --end)
        count += StartsCharacter(static_cast<unsigned char>(utf8[end - 1])) ? 1 : 0;
    return count;
}

#if defined(__SSE2__)
// The framer wants the column after each utterance, and an utterance's last
// line feed is mostly the one it starts with: the bytes are read from the
// end, sixteen a step, counting the characters until a feed turns up.
constexpr std::size_t kBackBlock = 16;
constexpr unsigned kBlockBits = (1U << kBackBlock) - 1;
// As signed bytes, the continuation bytes 0x80..0xBF are those below the
// first lead byte 0xC0 (-64).
constexpr char kFirstLeadSigned = static_cast<char>(kFirstMultiByteLead);

// One bit for each byte of block that starts a character.
unsigned CharacterStarts(__m128i block) {
    const __m128i continuations = _mm_cmpgt_epi8(_mm_set1_epi8(kFirstLeadSigned), block);
    return ~static_cast<unsigned>(_mm_movemask_epi8(continuations)) & kBlockBits;
}

std::uint64_t CountBackInBlocks(std::string_view utf8) {
    std::uint64_t count = 0;
    std::size_t end = utf8.size();
    for (; end >= kBackBlock; end -= kBackBlock) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(utf8.data() + end - kBackBlock));
        const auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(kLineFeed))));
        const unsigned starts = CharacterStarts(block);
        if (feeds != 0) {
            // Only the bytes above the block's last feed count.
            const int after_last_feed = std::bit_width(feeds);
            return count + static_cast<unsigned>(std::popcount(starts >> after_last_feed));
        }
        count += static_cast<unsigned>(std::popcount(starts));
    }
    return CountBackToFeed(utf8, end, count);
}
#else
std::uint64_t CountBackInBlocks(std::string_view utf8) { return CountBackToFeed(utf8, utf8.size(), 0); }
#endif

}  // namespace

SourceSpan SpanAt(const SpannedText &text, std::size_t unit) {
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
    text->counted_from.reset();
    text->spans.resize(units.size());
    SourceSpan *spans = text->spans.data();
    std::uint64_t character = first_char;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool second_of_pair = i > 0 && IsLowSurrogate(units[i]) && IsHighSurrogate(units[i - 1]);
        if (i > 0 && !second_of_pair) ++character;
        spans[i] = {character, 1};
    }
}

void SpanFromCharacter(SpannedText *text, std::uint64_t first_char, std::uint64_t characters) {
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
    spanned.spans.assign(text.size(), span);
    spanned.text = std::move(text);
    return spanned;
}

SourceSpan SpanOf(const SpannedText &text, std::size_t begin, std::size_t end) {
    if (text.counted_from) return CountedSpanOf(*text.counted_from, text.text.size(), begin, end);
    end = std::min(end, text.spans.size());
    if (begin >= end) {
        if (begin < text.spans.size()) return {text.spans[begin].offset, 0};
        if (text.spans.empty()) return {};
        const SourceSpan &last = text.spans.back();
        return {last.offset + last.length, 0};
    }
    std::uint64_t first = text.spans[begin].offset;
    std::uint64_t last_end = first;
    for (std::size_t i = begin; i < end; ++i) {
        first = std::min(first, text.spans[i].offset);
        last_end = std::max(last_end, text.spans[i].offset + text.spans[i].length);
    }
    return {first, last_end - first};
}

std::uint64_t CountCharacters(std::string_view utf8) {
    std::uint64_t count = 0;
    for (std::size_t begin = 0; begin < utf8.size(); begin += kByteCountStretch) {
        std::uint8_t stretch_count = 0;
        for (const char c : utf8.substr(begin, kByteCountStretch))
            stretch_count =
                static_cast<std::uint8_t>(stretch_count + (StartsCharacter(static_cast<unsigned char>(c)) ? 1 : 0));
        count += stretch_count;
    }
    return count;
}

std::uint64_t CountCharactersAfterLastFeed(std::string_view utf8) { return CountBackInBlocks(utf8); }

}  // namespace nlpda_tool
