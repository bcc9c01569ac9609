// The pronunciation buffer of one word-to-phone call: reused for every word,
// grown when a pronunciation needs more room, never shrunk. It starts in room
// the caller keeps on its stack, so that a call whose pronunciations all fit
// there (nearly every call) allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nlpda {

inline constexpr size_t kInitialPronBufferBytes = 1024;

// The caller's first room. The caller need not zero it: the buffer clears it
// as far as pronunciations reach into it.
using FirstPronRoom = char[kInitialPronBufferBytes];

// data is borrowed (the caller's first room) or grown; grown is the one block
// the buffer owns, null until it has grown, always given back by
// FreePronBuffer. The bytes at data before cleared have been zeroed (and may
// have been written since); a grown block comes zeroed whole.
struct PronBuffer {
    char *data;       // where the pronunciation is written
    size_t capacity;  // bytes at data, terminator included; 0 without data
    char *grown;      // the library block data points into once grown, or null
    size_t cleared;   // bytes at data zeroed so far
};

// A buffer over room: 1024 bytes, none cleared yet.
PronBuffer PronBufferOver(FirstPronRoom &room);

// Makes room for a pronunciation of length bytes and its terminator: a
// length at or above the capacity replaces the buffer by a zeroed block of
// length + 1 bytes. Either way the length + 1 bytes at data hold what they
// would in a buffer zeroed whole when made: zero, or what was written there
// since. False, with the buffer unchanged, when there is no buffer, the
// length is negative, length + 1 overflows, or the new block cannot be
// allocated.
bool ReserveForPronunciation(PronBuffer &buffer, int32_t length);

// Frees a block the buffer grew into; the buffer is empty afterwards.
void FreePronBuffer(PronBuffer &buffer);

}  // namespace nlpda
