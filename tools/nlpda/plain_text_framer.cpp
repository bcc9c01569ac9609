#include "plain_text_framer.h"

#include <string_view>

#include "spanned_text.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char kLineFeed = '\n';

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
    const std::uint64_t characters = CountCharacters(bytes);
    characters_before_ = first_char + characters;
    const std::size_t last_feed = bytes.rfind(kLineFeed);
    for (const char c : bytes) line_ += c == kLineFeed ? 1 : 0;
    column_ = last_feed == std::string_view::npos ? column_ + characters
                                                  : 1 + CountCharacters(bytes.substr(last_feed + 1));
    if (bytes.find_first_not_of(kWhiteSpace) == std::string_view::npos) return false;

    out->mark_bytes = mark_bytes;
    out->first_char = first_char;
    out->line = line;
    out->column = column;
    out->number = ++count_;
    out->raw.bytes.swap(raw->bytes);
    out->raw.byte_offset = raw->byte_offset;
    return true;
}

}  // namespace nlpda_tool
