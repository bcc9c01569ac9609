// Plain text to utterance trees, one sentence at a time: the splitter cuts
// the input, the bytes are checked as UTF-8, the rules are applied and the
// tokens built under a Danish root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_source.h"
#include "sentence_splitter.h"
#include "tree_builder.h"
#include "utterance.h"

namespace nlpda_tool {

class PlainTextReader {
  public:
    // replacer may be null. abbreviations: see SentenceSplitter.
    PlainTextReader(ByteSource &source, std::vector<std::string> abbreviations, const TokenTreeBuilder &builder,
                    HReplacer replacer);

    // The next utterance that holds anything but white space; false at the
    // end. Invalid UTF-8 throws InputError naming the byte offset.
    bool Next(Utterance *out);

    std::uint64_t bytes_read() const { return splitter_.bytes_read(); }

  private:
    bool Build(const RawUtterance &raw, Utterance *out);
    [[noreturn]] void FailUtf8(const RawUtterance &raw, std::size_t bad) const;

    const std::string &name_;
    SentenceSplitter splitter_;
    const TokenTreeBuilder &builder_;
    HReplacer replacer_;
    std::uint64_t characters_before_ = 0;  // characters of the input before the next utterance
    std::uint64_t line_ = 1;               // line of the next utterance's first byte
    std::uint64_t column_ = 1;             // its column, in characters
    std::size_t count_ = 0;
};

}  // namespace nlpda_tool
