#include "pron/pron_buffer.h"

#include <cstdint>

#include <nuv_utils.h>

namespace nlpda {

PronBuffer PronBufferOver(FirstPronRoom &room) { return PronBuffer{room, kInitialPronBufferBytes, nullptr}; }

bool GrowForPronunciation(PronBuffer &buffer, int32_t length) {
    if (buffer.data == nullptr || length < 0 || length == INT32_MAX) return false;
    const size_t needed = static_cast<size_t>(length) + 1;
    if (needed <= buffer.capacity) return true;
    auto *data = static_cast<char *>(nuv_safe_calloc(needed));
    if (data == nullptr) return false;
    FreePronBuffer(buffer);
    buffer = PronBuffer{data, needed, data};
    return true;
}

void FreePronBuffer(PronBuffer &buffer) {
    nuv_free(buffer.grown);
    buffer = PronBuffer{nullptr, 0, nullptr};
}

}  // namespace nlpda
