// SPDX-License-Identifier: Apache-2.0
// Feature values that need no arena copy: a value of a few units is packed
// into the item's own value slot.
#pragma once

#include <bit>
#include <cstddef>

namespace nuv {

// Units of a value slot (a pointer's room), the terminator included.
inline constexpr size_t kSlotUnits = 4;
// The longest value a slot holds packed.
inline constexpr size_t kPackedUnits = kSlotUnits - 1;

// Where unit u of a slot's units sits in the slot's bytes read as one word.
constexpr unsigned PackedUnitShift(size_t u) {
    const size_t place = std::endian::native == std::endian::little ? u : kSlotUnits - 1 - u;
    return static_cast<unsigned>(place * 16);
}

// The length of value when it is at most kPackedUnits, else kSlotUnits; it
// reads no further than that.
constexpr size_t PackedLength(const char16_t *value) {
    size_t n = 0;
    while (n < kSlotUnits && value[n] != 0) ++n;
    return n;
}

}  // namespace nuv
