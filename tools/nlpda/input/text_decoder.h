// SPDX-License-Identifier: GPL-3.0-or-later
// Input text of some encoding to UTF-8, a stretch at a time: UTF-8 itself,
// checked in passing, or any encoding glibc's iconv knows (Latin-1,
// Windows-1252, UTF-16, ...). A decoder keeps no more than the state of the
// encoding between stretches; the caller keeps the bytes not yet taken.
// A decoder belongs to one reader at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "text/utf.h"

namespace nlpda_tool {

// The name of the encoding that needs no conversion, as messages call it.
inline constexpr char kUtf8Name[] = "UTF-8";

class TextDecoder {
  public:
    virtual ~TextDecoder() = default;

    // Appends the UTF-8 of bytes to *out and returns how many of them were
    // taken. Unless at_end (no bytes follow), a sequence the stretch cuts
    // short is left for the next stretch. Each ill-formed sequence goes to
    // handler (see IllFormedHandler), which may stop the decoding before it.
    // At the end, a state the encoding still holds (a shift) is written out.
    virtual std::size_t Decode(std::string_view bytes, bool at_end, std::string *out, IllFormedHandler handler,
                               void *context) = 0;
};

// Whether name is a spelling of UTF-8 ("UTF-8", "utf8", "UTF_8").
bool IsUtf8Name(std::string_view name);

// Throws InputError unless the encoding name is UTF-8 or one iconv can
// read into UTF-8.
void RequireKnownEncoding(const std::string &name);

// The decoder for the encoding name (UTF-8, or an iconv name that
// RequireKnownEncoding takes). An unknown name throws InputError.
std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string &name);

}  // namespace nlpda_tool
