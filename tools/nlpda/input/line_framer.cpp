// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/line_framer.h"

#include <string_view>

#include "input/read_block.h"
#include "input/sentence_splitter.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

constexpr char kLineFeed = '\n';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// A line feed within the limit ends the piece and its line; without one, a
// piece of the limit is cut once the limit's bytes and one more are read
// (the one more tells a line of exactly the limit from a longer one).
std::optional<LineFramer::Cut> LineFramer::FindCut() const {
    const std::string_view pending = std::string_view(buffer_).substr(start_);
    const std::size_t feed = pending.substr(0, kMaxUtteranceBytes + 1).find(kLineFeed);
    if (feed != std::string_view::npos) return Cut{start_ + feed, start_ + feed + 1, true};
    if (pending.size() > kMaxUtteranceBytes) {
        const std::size_t end = start_ + ForcedCutLength(pending);
        return Cut{end, end, false};
    }
    if (end_of_input_ && !pending.empty()) return Cut{buffer_.size(), buffer_.size(), true};
    return std::nullopt;
}

bool LineFramer::Next(FramedUtterance *out, LinePiece *piece) {
    for (;;) {
        if (const std::optional<Cut> cut = FindCut()) {
            Emit(*cut, out, piece);
            return true;
        }
        if (end_of_input_) return false;
        Fill();
    }
}

bool LineFramer::AnswersWithoutReading() { return end_of_input_ || FindCut().has_value(); }

void LineFramer::Emit(const Cut &cut, FramedUtterance *out, LinePiece *piece) {
    std::string_view bytes = std::string_view(buffer_).substr(start_, cut.end - start_);
    out->raw.bytes.assign(bytes);
    out->raw.byte_offset = start_offset_;
    out->mark_bytes = 0;
    out->first_char = characters_before_;
    if (start_offset_ == 0 && bytes.starts_with(kByteOrderMark)) {
        out->mark_bytes = kByteOrderMark.size();
        bytes.remove_prefix(kByteOrderMark.size());
        ++out->first_char;  // the mark is a character of the input, though no text
    }
    out->characters = CountCharacters(bytes);
    out->line = line_;
    out->column = column_;
    out->number = static_cast<std::size_t>(line_);
    piece->first = line_begins_;
    piece->last = cut.last;

    characters_before_ = out->first_char + out->characters;
    if (cut.last) {
        characters_before_ += cut.next > cut.end ? 1 : 0;  // the line feed
        ++line_;
        column_ = 1;
    } else {
        column_ += out->characters;
    }
    line_begins_ = cut.last;
    start_offset_ += cut.next - start_;
    start_ = cut.next;
}

void LineFramer::Fill() {
    const std::size_t got = ReadNextBlock(source_, &buffer_, &start_);
    bytes_read_ += got;
    if (got == 0) end_of_input_ = true;
}

}  // namespace nlpda_tool
