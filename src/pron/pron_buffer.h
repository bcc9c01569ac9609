// The pronunciation buffer of one word-to-phone call: reused for every word,
// grown when a pronunciation needs more room, never shrunk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nlpda {

inline constexpr size_t kInitialPronBufferBytes = 1024;

struct PronBuffer {
    char *data;       // null when it could not be made
    size_t capacity;  // bytes, terminator included
};

// A zeroed buffer of 1024 bytes; data is null when it cannot be allocated.
PronBuffer MakePronBuffer();

// Makes room for a pronunciation of length bytes and its terminator: a
// length at or above the capacity replaces the buffer by a zeroed one of
// length + 1 bytes. False, with the buffer unchanged, when there is no
// buffer, the length is negative, length + 1 overflows, or the new block
// cannot be allocated.
bool ReserveForPronunciation(PronBuffer &buffer, int32_t length);

// Frees the block; the buffer is empty afterwards.
void FreePronBuffer(PronBuffer &buffer);

}  // namespace nlpda
