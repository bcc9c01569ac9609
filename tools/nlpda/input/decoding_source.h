// SPDX-License-Identifier: GPL-3.0-or-later
// Input of any encoding as UTF-8, decoded as it is read: memory is a block
// of the input and its UTF-8, whatever the input's size. The source counts
// the lines and columns (characters) of what it hands out, which are those
// of the input, so that a fault is named where the user sees it.
//
// An invalid byte sequence either stops the input (the UTF-8 before it is
// handed out, then the next Read throws InputError "name:line:column:
// invalid ENCODING at byte offset N", N counting bytes of the input), or,
// given a ReplacementLog, becomes U+FFFD and is logged with the same words.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "input/byte_source.h"
#include "input/replacement_log.h"
#include "input/text_decoder.h"

namespace nlpda_tool {

class DecodingSource : public ByteSource {
  public:
    // inner and log are borrowed; log null: the first invalid sequence
    // stops the input. encoding: as MakeTextDecoder takes it (an unknown
    // name throws InputError), and as messages call it.
    DecodingSource(ByteSource &inner, std::string encoding, ReplacementLog *log);

    std::size_t Read(char *buffer, std::size_t capacity) override;
    // The inner size where UTF-8 is read (bytes are replaced, not added,
    // but for the few a replacement takes more); unknown for a conversion.
    std::optional<std::uint64_t> Size() const override;
    const std::string &name() const override { return inner_.name(); }
    void StopOn(const StopSignal *signal) override { inner_.StopOn(signal); }

  private:
    // Reads and decodes the next block; false at the end.
    bool Refill();
    // The decoder's IllFormedHandler: context is the source.
    static bool OnInvalid(void *context, std::size_t offset, std::size_t length);
    bool ReportInvalid(std::size_t offset);
    // Moves the line and column over decoded_ up to end.
    void CountUpTo(std::size_t end);

    ByteSource &inner_;
    std::string encoding_;
    std::unique_ptr<TextDecoder> decoder_;
    ReplacementLog *log_;
    std::string block_;      // read from inner_
    std::string undecoded_;  // input bytes a block left, and the next block
    std::string decoded_;    // UTF-8 of the last block; handed out from handed_
    std::size_t handed_ = 0;
    std::size_t counted_ = 0;         // decoded_ bytes the line and column have passed
    std::uint64_t input_offset_ = 0;  // of undecoded_[0] in the input
    std::uint64_t characters_ = 0;    // before decoded_[counted_], a byte order mark included
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 1;
    bool at_start_ = true;  // nothing decoded yet
    bool ended_ = false;
    std::optional<std::string> failure_;  // the message of the fault that stopped the input
};

}  // namespace nlpda_tool
