// SPDX-License-Identifier: Apache-2.0
// The pronunciation buffer of one word-to-phone call: reused for every word,
// grown when a pronunciation needs more room, never shrunk. It starts in room
// the caller keeps on its stack, so that a call whose pronunciations all fit
// there (nearly every call) allocates nothing: a zeroed 1 KiB block from
// the library for every call cost the module 1% more instructions over the
// bench corpus, and an allocation per utterance.
#pragma once

#include <nuv_utils.h>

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
inline PronBuffer PronBufferOver(FirstPronRoom &room) { return PronBuffer{room, kInitialPronBufferBytes, nullptr, 0}; }

// Frees a block the buffer grew into; the buffer is empty afterwards.
inline void FreePronBuffer(PronBuffer &buffer) {
    nuv_free(buffer.grown);
    buffer = PronBuffer{nullptr, 0, nullptr, 0};
}

// Makes room for a pronunciation of length bytes and its terminator: a
// length at or above the capacity replaces the buffer by a zeroed block of
// length + 1 bytes. Either way the length + 1 bytes at data hold what they
// would in a buffer zeroed whole when made: zero, or what was written there
// since. False, with the buffer unchanged, when there is no buffer, the
// length is negative, length + 1 overflows, or the new block cannot be
// allocated.
inline bool ReserveForPronunciation(PronBuffer &buffer, int32_t length) {
    if (buffer.data == nullptr || length < 0 || length == INT32_MAX) return false;
    const size_t needed = static_cast<size_t>(length) + 1;
    if (needed <= buffer.capacity) {
        for (; buffer.cleared < needed; ++buffer.cleared) buffer.data[buffer.cleared] = '\0';
        return true;
    }
    auto *data = static_cast<char *>(nuv_safe_calloc(needed));
    if (data == nullptr) return false;
    FreePronBuffer(buffer);
    buffer = PronBuffer{data, needed, data, needed};
    return true;
}

}  // namespace nlpda
