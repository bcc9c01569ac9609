// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/plain_text_framer.h"

#include <cstdint>
#include <string_view>

#include "input/ascii_space.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kLineFeed = '\n';

// What framing needs to know of an utterance's bytes, taken in one pass
// over them rather than one pass for each.
struct ByteCensus {
    std::uint64_t characters = 0;
    std::uint64_t line_feeds = 0;
    std::uint64_t characters_after_last_feed = 0;  // all of them when there is none
};

// The characters and line feeds are counted with no branch, in a loop the
// compiler runs a vector at a time; the last feed, where there is one, is
// then found from the end. The counts are kept a byte wide over each stretch
// of kByteCountStretch bytes.

ByteCensus TakeCensus(std::string_view utf8) {
    // Local counts: sums into the struct's members would be kept in memory,
    // and the loop would not be vectorized.
    std::uint64_t characters = 0;
    std::uint64_t line_feeds = 0;
    for (std::size_t begin = 0; begin < utf8.size(); begin += kByteCountStretch) {
        const std::string_view stretch = utf8.substr(begin, kByteCountStretch);
        std::uint8_t stretch_characters = 0;
        std::uint8_t stretch_feeds = 0;
        for (const char c : stretch) {
            stretch_characters = static_cast<std::uint8_t>(stretch_characters +
                                                           (StartsCharacter(static_cast<unsigned char>(c)) ? 1 : 0));
            stretch_feeds = static_cast<std::uint8_t>(stretch_feeds + (c == kLineFeed ? 1 : 0));
        }
        characters += stretch_characters;
        line_feeds += stretch_feeds;
    }
    ByteCensus census;
    census.characters = characters;
    census.line_feeds = line_feeds;
    census.characters_after_last_feed = census.line_feeds == 0 ? census.characters : CountCharactersAfterLastFeed(utf8);
    return census;
}

}  // namespace

bool PlainTextFramer::Next(FramedUtterance *out) {
    if (ahead_) {
        *out = std::move(*ahead_);
        ahead_.reset();
        return true;
    }
    while (splitter_.Next(&spare_))
        if (Frame(&spare_, out)) return true;
    return false;
}

bool PlainTextFramer::AnswersWithoutReading() {
    while (!ahead_) {
        if (!splitter_.AnswersWithoutReading()) return false;
        if (!splitter_.Next(&spare_)) return true;  // the end, which Next finds at once again
        FramedUtterance framed;
        if (Frame(&spare_, &framed)) ahead_ = std::move(framed);
    }
    return true;
}

bool PlainTextFramer::Frame(RawUtterance *raw, FramedUtterance *out) {
    std::string_view bytes(raw->bytes);
    const std::uint64_t line = line_;
    const std::uint64_t column = column_;
    std::uint64_t first_char = characters_before_;
    std::size_t mark_bytes = 0;
    if (raw->byte_offset == 0 && bytes.starts_with(kByteOrderMark)) {
        mark_bytes = kByteOrderMark.size();
        bytes.remove_prefix(mark_bytes);
        ++first_char;  // the mark is a character of the input, though no text
    }
    const ByteCensus census = TakeCensus(bytes);
    characters_before_ = first_char + census.characters;
    line_ += census.line_feeds;
    column_ = census.line_feeds == 0 ? column_ + census.characters : 1 + census.characters_after_last_feed;
    if (SkipAsciiWhiteSpace(bytes) == bytes.size()) return false;

    out->mark_bytes = mark_bytes;
    out->first_char = first_char;
    out->characters = census.characters;
    out->line = line;
    out->column = column;
    out->number = ++count_;
    out->raw.bytes.swap(raw->bytes);
    out->raw.byte_offset = raw->byte_offset;
    return true;
}

}  // namespace nlpda_tool
