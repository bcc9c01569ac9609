// SPDX-License-Identifier: Apache-2.0
// CStr: a growable narrow string. The bytes live in one zero-terminated
// block that doubles when an append does not fit; a failed growth leaves the
// old contents in place.
#include <cstdint>
#include <cstring>

#include "nuv_utils.h"

struct NuvCStr {
    char *bytes;      // capacity + 1 bytes, zero-terminated
    size_t length;    // bytes before the terminator
    size_t capacity;  // bytes that fit before the terminator
};

namespace {

constexpr size_t kMaxCapacity = static_cast<size_t>(-1) / 2 - 1;

// The smallest doubling of the capacity that holds `needed` bytes; 0 when
// no such capacity can be allocated.
size_t GrownCapacity(size_t capacity, size_t needed) {
    if (needed > kMaxCapacity) return 0;
    size_t grown = capacity == 0 ? 1 : capacity;
    while (grown < needed) grown *= 2;
    return grown;
}

// Makes room for `extra` more bytes; false (nothing changed) when it cannot.
bool Reserve(NuvCStr *s, size_t extra) {
    if (extra > kMaxCapacity - s->length) return false;
    const size_t needed = s->length + extra;
    if (needed <= s->capacity) return true;
    const size_t grown = GrownCapacity(s->capacity, needed);
    if (grown == 0) return false;
    auto *bytes = static_cast<char *>(nuv_safe_calloc(grown + 1));
    if (bytes == nullptr) return false;
    std::memcpy(bytes, s->bytes, s->length + 1);
    nuv_free(s->bytes);
    s->bytes = bytes;
    s->capacity = grown;
    return true;
}

void AppendBytes(NuvCStr *s, const char *bytes, size_t count) {
    std::memcpy(s->bytes + s->length, bytes, count);
    s->length += count;
    s->bytes[s->length] = '\0';
}

// True when word points into the string's own block, which growth may move.
bool IsOwnText(const NuvCStr *s, const char *word) {
    const auto start = reinterpret_cast<uintptr_t>(s->bytes);
    const auto at = reinterpret_cast<uintptr_t>(word);
    return at >= start && at <= start + s->length;
}

}  // namespace

extern "C" CStr CStrCreate(size_t capacity) {
    if (capacity > kMaxCapacity) return nullptr;
    auto *s = static_cast<NuvCStr *>(nuv_safe_calloc(sizeof(NuvCStr)));
    if (s == nullptr) return nullptr;
    s->bytes = static_cast<char *>(nuv_safe_calloc(capacity + 1));
    if (s->bytes == nullptr) {
        nuv_free(s);
        return nullptr;
    }
    s->capacity = capacity;
    return s;
}

extern "C" void CStrDestroy(CStr s) {
    if (s == nullptr) return;
    nuv_free(s->bytes);
    nuv_free(s);
}

extern "C" int CStrAppend(CStr s, const char *word) {
    if (s == nullptr || word == nullptr) return NUV_ERR_FAIL;
    const size_t count = std::strlen(word);
    const bool own = IsOwnText(s, word);
    const size_t offset = own ? static_cast<size_t>(word - s->bytes) : 0;
    if (!Reserve(s, count)) return NUV_ERR_FAIL;
    AppendBytes(s, own ? s->bytes + offset : word, count);
    return NUV_OK;
}

extern "C" int CStrAppendC(CStr s, char c) {
    if (s == nullptr || c == '\0') return NUV_ERR_FAIL;
    if (!Reserve(s, 1)) return NUV_ERR_FAIL;
    AppendBytes(s, &c, 1);
    return NUV_OK;
}

extern "C" size_t CStrLength(CStr s) { return s == nullptr ? 0 : s->length; }

extern "C" char CStrLastC(CStr s) {
    if (s == nullptr || s->length == 0) return '\0';
    return s->bytes[s->length - 1];
}

extern "C" const char *CStrStr(CStr s) { return s == nullptr ? "" : s->bytes; }

extern "C" int CStrErase(CStr s, size_t pos) {
    if (s == nullptr) return NUV_ERR_FAIL;
    if (pos < s->length) {
        s->length = pos;
        s->bytes[pos] = '\0';
    }
    return NUV_OK;
}
