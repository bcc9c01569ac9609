#include "pron/pron_buffer.h"

#include <cstdint>

#include <nuv_utils.h>

namespace nlpda {

PronBuffer MakePronBuffer() {
    auto *data = static_cast<char *>(nuv_safe_calloc(kInitialPronBufferBytes));
    return PronBuffer{data, data != nullptr ? kInitialPronBufferBytes : 0};
}

bool ReserveForPronunciation(PronBuffer &buffer, int32_t length) {
    if (buffer.data == nullptr || length < 0 || length == INT32_MAX) return false;
    const size_t needed = static_cast<size_t>(length) + 1;
    if (needed <= buffer.capacity) return true;
    auto *data = static_cast<char *>(nuv_safe_calloc(needed));
    if (data == nullptr) return false;
    nuv_free(buffer.data);
    buffer = PronBuffer{data, needed};
    return true;
}

void FreePronBuffer(PronBuffer &buffer) {
    nuv_free(buffer.data);
    buffer = PronBuffer{nullptr, 0};
}

}  // namespace nlpda
