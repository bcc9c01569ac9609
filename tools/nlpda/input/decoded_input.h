// SPDX-License-Identifier: GPL-3.0-or-later
// The input as the readers take it: UTF-8. Without --encoding, a UTF-16 or
// UTF-32 byte order mark at the start names the encoding, and anything else
// is UTF-8 (a UTF-8 mark is left to the readers, which pass over it);
// --encoding NAME names it whatever the start holds. UTF-8 input is handed
// on as read, and checked where it is read, unless invalid bytes are to be
// replaced (--keep-going); any other is decoded as it is read (see
// DecodingSource).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "input/byte_source.h"
#include "input/decoding_source.h"
#include "input/replacement_log.h"

namespace nlpda_tool {

// The encoding the byte order mark at the start of head names ("UTF-16LE",
// "UTF-16BE", "UTF-32LE", "UTF-32BE"), or "" for none. *undecided is set
// when more bytes could still make it another (or one at all).
std::string_view EncodingOfByteOrderMark(std::string_view head, bool *undecided);

class DecodedInput {
  public:
    // raw and log are borrowed for the object's life. encoding: --encoding's
    // name, or "" to go by the byte order mark (which reads the first bytes
    // of raw); log null: the first invalid sequence stops the input. An
    // unknown encoding throws InputError.
    DecodedInput(ByteSource &raw, const std::string &encoding, ReplacementLog *log);

    ByteSource &source() { return decoding_ ? static_cast<ByteSource &>(*decoding_) : *head_; }

  private:
    std::unique_ptr<PrefixedSource> head_;  // the bytes read for the mark, then the rest of raw
    std::unique_ptr<DecodingSource> decoding_;
};

}  // namespace nlpda_tool
