// SPDX-License-Identifier: Apache-2.0
// The fuzzer's bytes read as a stream of small decisions. Every read succeeds:
// past the end, bytes read as 0 and strings as empty, so a target never has
// to ask how much is left before it decides something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nlpda_fuzz {

class FuzzInput {
  public:
    FuzzInput(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    size_t remaining() const { return size_ - pos_; }

    uint8_t Byte() { return empty() ? 0 : data_[pos_++]; }

    // Two bytes, least significant first.
    uint16_t Unit() {
        const auto low = static_cast<uint16_t>(Byte());
        return static_cast<uint16_t>(low | static_cast<uint16_t>(Byte() << 8));
    }

    // Four bytes, least significant first.
    uint32_t Word() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(Byte()) << shift;
        return value;
    }

    // A value in [0, bound), from one byte; bound is at most 256.
    size_t Below(size_t bound) { return bound == 0 ? 0 : Byte() % bound; }

    // True for about one byte value in `one_in`.
    bool OneIn(unsigned one_in) { return Byte() % one_in == 0; }

    // A length byte, then that many bytes (at most max).
    std::string Bytes(size_t max) {
        size_t length = Byte();
        if (length > max) length = max;
        return Take(length);
    }

    // Everything not read yet.
    std::string Rest() { return Take(remaining()); }

  private:
    std::string Take(size_t length) {
        if (length > remaining()) length = remaining();
        std::string out(reinterpret_cast<const char *>(data_ + pos_), length);
        pos_ += length;
        return out;
    }

    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
};

}  // namespace nlpda_fuzz
