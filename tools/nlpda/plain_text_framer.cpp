#include "plain_text_framer.h"

#include <string_view>

#include "spanned_text.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char kLineFeed = '\n';

// What framing needs to know of an utterance's bytes, taken in one pass
// over them rather than one pass for each.
struct ByteCensus {
    std::uint64_t characters = 0;
    std::uint64_t line_feeds = 0;
    std::uint64_t characters_after_last_feed = 0;  // all of them when there is none
};

ByteCensus TakeCensus(std::string_view utf8) {
    ByteCensus census;
    std::uint64_t characters_to_last_feed = 0;
    for (const char c : utf8) {
        census.characters += StartsCharacter(static_cast<unsigned char>(c)) ? 1 : 0;
        if (c == kLineFeed) {
            ++census.line_feeds;
            characters_to_last_feed = census.characters;
        }
    }
    census.characters_after_last_feed = census.characters - characters_to_last_feed;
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
    if (bytes.find_first_not_of(kWhiteSpace) == std::string_view::npos) return false;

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
