// The pronunciation buffer of one word-to-phone call: reused for every word,
// grown when a pronunciation needs more room, never shrunk. It starts in room
// the caller keeps on its stack, so that a call whose pronunciations all fit
// there (nearly every call) allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nlpda {

inline constexpr size_t kInitialPronBufferBytes = 1024;

// The caller's first room, zeroed by the caller.
using FirstPronRoom = char[kInitialPronBufferBytes];

struct PronBuffer {
    char *data;       // the first room, or a block of the library's
    size_t capacity;  // bytes, terminator included
    bool owned;       // data is a block to give back with nuv_free
};

// A buffer over room: 1024 bytes, zeroed as the caller left them.
PronBuffer PronBufferOver(FirstPronRoom &room);

// Makes room for a pronunciation of length bytes and its terminator: a
// length at or above the capacity replaces the buffer by a zeroed block of
// length + 1 bytes. False, with the buffer unchanged, when there is no
// buffer, the length is negative, length + 1 overflows, or the new block
// cannot be allocated.
bool ReserveForPronunciation(PronBuffer &buffer, int32_t length);

// Frees a block the buffer grew into; the buffer is empty afterwards.
void FreePronBuffer(PronBuffer &buffer);

}  // namespace nlpda
