// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/decoding_source.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "input/input_error.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

// Turns the bytes of an inner source into UTF-8. Read hands out decoded_ and calls Refill when
// that is used up; Refill decodes the next block together with the bytes the last one left over.
// The decoder reports invalid sequences through OnInvalid while it runs, and CountUpTo then brings
// the line and column up to that point, so that the message names the right place.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char kLineFeed = '\n';

}  // namespace

DecodingSource::DecodingSource(ByteSource &inner, std::string encoding, ReplacementLog *log)
    : inner_(inner),
      encoding_(std::move(encoding)),
      decoder_(MakeTextDecoder(encoding_)),
      log_(log),
      block_(kBlockBytes, '\0') {}

std::optional<std::uint64_t> DecodingSource::Size() const {
    if (IsUtf8Name(encoding_)) return inner_.Size();
    return std::nullopt;
}

std::size_t DecodingSource::Read(char *buffer, std::size_t capacity) {
    // A loop, because a Refill can succeed without decoding anything, as when a block ends inside
    // a character. Returning 0 then would be taken for the end of the input.
    while (handed_ == decoded_.size())
        if (!Refill()) return 0;
    const std::size_t count = std::min(capacity, decoded_.size() - handed_);
    std::memcpy(buffer, decoded_.data() + handed_, count);
    handed_ += count;
    return count;
}

bool DecodingSource::Refill() {
    // Thrown only here, after Read has handed out the text before the fault. It is tested before
    // ended_, so that a fault found in the last refill is not lost.
    if (failure_) throw InputError(*failure_);
    if (ended_) return false;
    decoded_.clear();
    handed_ = 0;
    counted_ = 0;
    const std::size_t got = inner_.Read(block_.data(), block_.size());
    ended_ = got == 0;
    undecoded_.append(block_, 0, got);
    // On the empty read ended_ is true, which tells the decoder that a sequence still incomplete
    // will not be completed.
    const std::size_t taken = decoder_->Decode(undecoded_, ended_, &decoded_, &OnInvalid, this);
    CountUpTo(decoded_.size());
    undecoded_.erase(0, taken);
    // Moved on only after decoding, as the offsets reported meanwhile count from the old start. If
    // 65535 bytes were taken before, a fault at offset 3 of the next call is at byte 65538.
    input_offset_ += taken;
    // A failure counts as success even with nothing decoded: Read then calls again and gets the
    // exception rather than an end.
    return !ended_ || !decoded_.empty() || failure_;
}

bool DecodingSource::OnInvalid(void *context, std::size_t offset, std::size_t /*length*/) {
    return static_cast<DecodingSource *>(context)->ReportInvalid(offset);
}

bool DecodingSource::ReportInvalid(std::size_t offset) {
    // The valid text before the fault is in decoded_ but not yet counted; without this the message
    // would give the place where the last count stopped.
    CountUpTo(decoded_.size());
    const std::string message = LocatedMessage(
        name(), line_, column_, "invalid " + encoding_ + " at byte offset " + std::to_string(input_offset_ + offset));
    if (log_ == nullptr) {
        failure_ = message;
        return false;
    }
    log_->Add(characters_, message + ", replaced by U+FFFD");
    return true;
}

// A byte order mark at the start is a character of the input but no text:
// the columns of its line start after it, as the plain-text framer counts
// them. A decoder hands out the mark whole, as the first bytes it decodes.
void DecodingSource::CountUpTo(std::size_t end) {
    if (at_start_ && end > counted_) {
        at_start_ = false;
        if (std::string_view(decoded_).substr(counted_).starts_with(kUtf8ByteOrderMark)) {
            counted_ += kUtf8ByteOrderMark.size();
            ++characters_;
        }
    }
    std::uint64_t characters = characters_;
    std::uint64_t line = line_;
    std::uint64_t column = column_;
    for (std::size_t at = counted_; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(decoded_[at]);
        if (!StartsCharacter(byte)) continue;
        ++characters;
        if (byte == kLineFeed) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    characters_ = characters;
    line_ = line;
    column_ = column;
    counted_ = std::max(counted_, end);
}

}  // namespace nlpda_tool
