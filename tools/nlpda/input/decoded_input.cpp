// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/decoded_input.h"

#include <array>

namespace nlpda_tool {
namespace {

struct ByteOrderMark {
    std::string_view bytes;
    std::string_view encoding;
};

// UTF-32LE's mark starts as UTF-16LE's does: the longer is tried first.
constexpr std::array<ByteOrderMark, 4> kByteOrderMarks = {{
    {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
    {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
}};

}  // namespace

std::string_view EncodingOfByteOrderMark(std::string_view head, bool *undecided) {
    *undecided = false;
    std::string_view found;
    for (const ByteOrderMark &mark : kByteOrderMarks) {
        if (head.size() < mark.bytes.size()) {
            if (mark.bytes.starts_with(head)) *undecided = true;  // a longer mark may start so
        } else if (found.empty() && head.starts_with(mark.bytes)) {
            found = mark.encoding;
        }
    }
    return found;
}

DecodedInput::DecodedInput(ByteSource &raw, const std::string &encoding, ReplacementLog *log) {
    std::string head;
    std::string named = encoding;
    if (named.empty()) {
        ReadUntilDecided(raw, &head,
                         [](const std::string &read, bool *undecided) { EncodingOfByteOrderMark(read, undecided); });
        bool undecided = false;  // at the end of a short input, what is there decides
        named = EncodingOfByteOrderMark(head, &undecided);
        if (named.empty()) named = kUtf8Name;
    }
    head_ = std::make_unique<PrefixedSource>(std::move(head), raw);
    if (log != nullptr || !IsUtf8Name(named)) decoding_ = std::make_unique<DecodingSource>(*head_, named, log);
}

}  // namespace nlpda_tool
