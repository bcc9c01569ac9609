/*
 * Keeps a pronunciation buffer that starts in borrowed room and moves to an owned, zeroed block
 * when a length needs more, clearing the borrowed bytes only as far as requests reach.
 */
#include "pron/pron_buffer.h"

#include <cstdint>

#include <nuv_utils.h>

namespace nlpda {

namespace {

// Zeroes the bytes at data from cleared up to bytes.
void ClearThrough(PronBuffer &buffer, size_t bytes) {
    for (; buffer.cleared < bytes; ++buffer.cleared) buffer.data[buffer.cleared] = '\0';
}

}  // namespace

PronBuffer PronBufferOver(FirstPronRoom &room) { return PronBuffer{room, kInitialPronBufferBytes, nullptr, 0}; }

bool ReserveForPronunciation(PronBuffer &buffer, int32_t length) {
    if (buffer.data == nullptr || length < 0 || length == INT32_MAX) return false;
    // A length of 1023 still fits the first room; 1024 needs 1025 bytes and grows.
    const size_t needed = static_cast<size_t>(length) + 1;
    if (needed <= buffer.capacity) {
        ClearThrough(buffer, needed);
        return true;
    }
    auto *data = static_cast<char *>(nuv_safe_calloc(needed));
    if (data == nullptr) return false;
    // Released only once the new block exists, so a failed allocation leaves the old buffer
    // intact; its text is not carried over.
    FreePronBuffer(buffer);
    buffer = PronBuffer{data, needed, data, needed};
    return true;
}

void FreePronBuffer(PronBuffer &buffer) {
    nuv_free(buffer.grown);
    buffer = PronBuffer{nullptr, 0, nullptr, 0};
}

}  // namespace nlpda
