// SPDX-License-Identifier: GPL-3.0-or-later
// Reading ahead of what a reader has handed out: its buffer holds the bytes
// read, those before its start handed out already.
#pragma once

#include <cstddef>
#include <string>

#include "input/byte_source.h"

namespace nlpda_tool {

inline constexpr std::size_t kReadBlockBytes = 1 << 16;

// Appends up to kReadBlockBytes of the source to *buffer, first dropping the
// bytes before *start once they are at least half the buffer: the bytes kept
// are then no more than those dropped, so each byte is moved a bounded number
// of times however short the pieces handed out. *start goes down by what was
// dropped. Returns the bytes read, 0 at the end of the source.
std::size_t ReadNextBlock(ByteSource &source, std::string *buffer, std::size_t *start);

}  // namespace nlpda_tool
