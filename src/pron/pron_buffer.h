// The pronunciation buffer of one word-to-phone call: reused for every word,
// grown when a pronunciation needs more room, never shrunk. It starts in room
// the caller keeps on its stack, so that a call whose pronunciations all fit
// there (nearly every call) allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nlpda {

inline constexpr size_t kInitialPronBufferBytes = 1024;

// The caller's first room. The caller need not zero it: the buffer zeroes
// it as pronunciations reach into it (see ReserveForPronunciation).
using FirstPronRoom = char[kInitialPronBufferBytes];

// The first room is zeroed this many bytes at a time; it holds a whole
// number of them, so no step of zeroing passes its end.
inline constexpr size_t kPronZeroingStep = 64;
static_assert(kInitialPronBufferBytes % kPronZeroingStep == 0);

// data is borrowed (the caller's first room, or grown); grown is the one
// block the buffer owns, null until it has grown, always given back by
// FreePronBuffer. The bytes from data + zeroed on have never been zeroed
// nor handed out; those before it have been zeroed, and may have been
// written since.
struct PronBuffer {
    char *data;       // where the pronunciation is written
    size_t capacity;  // bytes at data, terminator included; 0 without data
    char *grown;      // the library block data points into once grown, or null
    size_t zeroed;    // bytes at data zeroed so far: a multiple of kPronZeroingStep, or the capacity
};

// A buffer over room: 1024 bytes, none zeroed yet.
PronBuffer PronBufferOver(FirstPronRoom &room);

// Makes room for a pronunciation of length bytes and its terminator: a
// length at or above the capacity replaces the buffer by a zeroed block of
// length + 1 bytes. Either way the length + 1 bytes at data hold what they
// would in a buffer zeroed whole when made: zero, or what was written there
// since. False, with the buffer unchanged, when there is no
// buffer, the length is negative, length + 1 overflows, or the new block
// cannot be allocated.
// Defined here, inline, because nearly every pronunciation fits the room
// the buffer has, and the word walk asks for every word; growing is the
// rare way, out of line.
bool GrowForPronunciation(PronBuffer &buffer, int32_t length);

// One compare settles the common case. A buffer without data has no
// capacity, a negative length turns into a size above any capacity, and no
// capacity exceeds INT32_MAX (the first room is 1 KiB, a grown block is
// length + 1 for a length below INT32_MAX), so a length below the capacity
// passes every test GrowForPronunciation makes. Whatever fails it takes the
// full way, which refuses or grows.
static_assert(kInitialPronBufferBytes <= static_cast<size_t>(INT32_MAX));

// Zeroing the whole first room for every call cost more than the rest of
// the call's buffer work together, and a call's words reach only its first
// few dozen bytes: so the room is zeroed a step at a time, as far as the
// longest pronunciation so far has reached. A grown block comes zeroed.
inline void ZeroThrough(PronBuffer &buffer, size_t bytes) {
    while (buffer.zeroed < bytes) {
        __builtin_memset(buffer.data + buffer.zeroed, 0, kPronZeroingStep);
        buffer.zeroed += kPronZeroingStep;
    }
}

inline bool ReserveForPronunciation(PronBuffer &buffer, int32_t length) {
    if (static_cast<size_t>(length) < buffer.capacity) {
        ZeroThrough(buffer, static_cast<size_t>(length) + 1);
        return true;
    }
    return GrowForPronunciation(buffer, length);
}

// Frees a block the buffer grew into; the buffer is empty afterwards.
void FreePronBuffer(PronBuffer &buffer);

}  // namespace nlpda
