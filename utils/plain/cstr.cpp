// SPDX-License-Identifier: Apache-2.0
// CStr: a growable narrow string, a zero-terminated vector of bytes in a
// counted block, with room for the capacity asked for.
#include <algorithm>
#include <cstring>
#include <functional>

#include "counted.h"
#include "nuv_utils.h"

struct NuvCStr {
    plain::Text<char> bytes;  // the contents and their terminator
};

namespace {

// Appends count bytes, which may lie in s itself. The room grows by
// doubling; a string that cannot grow is left as it was.
int AppendBytes(CStr s, const char *bytes, size_t count) {
    plain::Text<char> &text = s->bytes;
    const std::less_equal<const char *> at_or_before;
    const bool own = at_or_before(text.data(), bytes) && at_or_before(bytes, &text.back());
    const size_t offset = own ? static_cast<size_t>(bytes - text.data()) : 0;
    try {
        if (text.size() + count > text.capacity()) text.reserve(std::max(text.size() + count, 2 * text.capacity()));
    } catch (...) {
        return NUV_ERR_FAIL;
    }
    const char *from = own ? text.data() + offset : bytes;
    text.insert(text.end() - 1, from, from + count);
    return NUV_OK;
}

}  // namespace

extern "C" CStr CStrCreate(size_t capacity) {
    NuvCStr *s = nullptr;
    try {
        s = plain::New<NuvCStr>();
        s->bytes.reserve(capacity + 1);
        s->bytes.push_back('\0');
        return s;
    } catch (...) {
        plain::Delete(s);
        return nullptr;
    }
}

extern "C" void CStrDestroy(CStr s) { plain::Delete(s); }

extern "C" int CStrAppend(CStr s, const char *word) {
    if (s == nullptr || word == nullptr) return NUV_ERR_FAIL;
    return AppendBytes(s, word, std::strlen(word));
}

extern "C" int CStrAppendC(CStr s, char c) {
    if (s == nullptr || c == '\0') return NUV_ERR_FAIL;
    return AppendBytes(s, &c, 1);
}

extern "C" size_t CStrLength(CStr s) { return s == nullptr ? 0 : s->bytes.size() - 1; }

extern "C" char CStrLastC(CStr s) { return CStrLength(s) == 0 ? '\0' : s->bytes[s->bytes.size() - 2]; }

extern "C" const char *CStrStr(CStr s) { return s == nullptr ? "" : s->bytes.data(); }

extern "C" int CStrErase(CStr s, size_t pos) {
    if (s == nullptr) return NUV_ERR_FAIL;
    if (pos < CStrLength(s)) {
        s->bytes.resize(pos);
        s->bytes.push_back('\0');
    }
    return NUV_OK;
}
