// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/read_block.h"

namespace nlpda_tool {

std::size_t ReadNextBlock(ByteSource &source, std::string *buffer, std::size_t *start) {
    if (*start > 0 && *start >= buffer->size() - *start) {
        buffer->erase(0, *start);
        *start = 0;
    }
    // Taken after the erase, so that the block lands right behind the kept bytes; the last resize
    // cuts off what Read left unfilled, all 65536 at the end.
    const std::size_t old_size = buffer->size();
    buffer->resize(old_size + kReadBlockBytes);
    const std::size_t got = source.Read(buffer->data() + old_size, kReadBlockBytes);
    buffer->resize(old_size + got);
    return got;
}

}  // namespace nlpda_tool
