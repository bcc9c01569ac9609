// SPDX-License-Identifier: Apache-2.0
// UTF-8 decoding and UTF-16 encoding for the library's own text handling.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nuv {

// One decoded code point and the number of bytes it took; bytes is 0 when
// the input holds no well-formed sequence at that place.
struct Utf8Step {
    char32_t code_point;
    size_t bytes;
};

inline constexpr char32_t kMaxCodePoint = 0x10FFFF;
inline constexpr char32_t kFirstSurrogate = 0xD800;
inline constexpr char32_t kLastSurrogate = 0xDFFF;
inline constexpr char32_t kFirstSupplementary = 0x10000;

inline bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at text[0], reading at most `available` bytes. Rejects
// overlong forms, surrogates, values past U+10FFFF and cut-off sequences.
inline Utf8Step DecodeUtf8(const char *text, size_t available) {
    constexpr Utf8Step kInvalid{0, 0};
    if (available == 0) return kInvalid;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        smallest = kFirstSupplementary;
    } else {
        return kInvalid;
    }
    if (available < length) return kInvalid;
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (!IsContinuationByte(byte)) return kInvalid;
        value = (value << 6) | (byte & 0x3Fu);
    }
    if (value < smallest || value > kMaxCodePoint) return kInvalid;
    if (value >= kFirstSurrogate && value <= kLastSurrogate) return kInvalid;
    return {value, length};
}

// Code units the code point takes in UTF-16: 1 or 2.
inline size_t Utf16Units(char32_t code_point) { return code_point >= kFirstSupplementary ? 2 : 1; }

// Writes the code point as UTF-16 at out (room for Utf16Units units); returns
// the units written.
inline size_t EncodeUtf16(char32_t code_point, char16_t *out) {
    if (code_point < kFirstSupplementary) {
        out[0] = static_cast<char16_t>(code_point);
        return 1;
    }
    const char32_t offset = code_point - kFirstSupplementary;
    out[0] = static_cast<char16_t>(0xD800 + (offset >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    return 2;
}

}  // namespace nuv
