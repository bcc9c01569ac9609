// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text to utterance trees, one sentence at a time: the framer cuts and
// numbers the input, then each utterance's bytes are checked as UTF-8, the
// rules are applied and the tokens built under a Danish root.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/byte_source.h"
#include "input/plain_text_framer.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "normalise/normaliser.h"
#include "text/spanned_text.h"

namespace nlpda_tool {

// The tree of one utterance framed as `framed` says, whose bytes are
// raw_bytes (framed.raw.bytes is not read: a batch keeps the bytes of all its
// utterances in one buffer), built into out in place of what it held: its
// tree is let go first, and its buffers serve the new utterance. replacer
// may be null; name is what error messages call the input. scratch is
// decoded into, its buffers reused from one utterance to the next; what it
// holds before and after is of no meaning. Invalid UTF-8 throws InputError
// naming the byte offset, line and column, before out is touched.
// normaliser (may be null: none) normalises the text after the rules.
void BuildPlainUtteranceInto(const FramedUtterance &framed, std::string_view raw_bytes, const std::string &name,
                             const TokenTreeBuilder &builder, HReplacer replacer, SpannedText *scratch, Utterance *out,
                             normalise::Normaliser *normaliser = nullptr);

class PlainTextReader {
  public:
    // replacer may be null. abbreviations: see SentenceSplitter. normaliser
    // (may be null: none) normalises each utterance and answers the cutter.
    PlainTextReader(ByteSource &source, std::vector<std::string> abbreviations, const TokenTreeBuilder &builder,
                    HReplacer replacer, normalise::Normaliser *normaliser = nullptr);

    // The next utterance that holds anything but white space, built in out
    // in place of what it held; false at the end. Invalid UTF-8 throws
    // InputError naming the byte offset.
    bool Next(Utterance *out);

    std::uint64_t bytes_read() const { return framer_.bytes_read(); }

  private:
    const std::string &name_;
    PlainTextFramer framer_;
    FramedUtterance framed_;  // kept, as scratch_ is, so that their buffers serve every utterance
    SpannedText scratch_;
    const TokenTreeBuilder &builder_;
    HReplacer replacer_;
    normalise::Normaliser *normaliser_;
};

}  // namespace nlpda_tool
