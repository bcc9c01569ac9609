// SPDX-License-Identifier: Apache-2.0
// Equality of a tree text with a text the module knows at compile time.
#pragma once

#include <stddef.h>

#include <utility>

namespace nlpda {

template <size_t N, size_t... I>
constexpr bool SameUnitsAs(const char16_t *text, const char16_t (&literal)[N], std::index_sequence<I...>) {
    return ((text[I] == literal[I]) && ...);
}

// True when text (null allowed) equals literal, terminator included. The
// types and marks the steps ask about are a handful of units and most texts
// differ from them in their first, so the compare is spelled out unit by unit
// for the literal's length: no loop, and a mismatch costs one load. It stops
// at the first difference, and a text unit equal to a non-zero literal unit
// is no terminator, so no unit past text's terminator is read.
template <size_t N>
constexpr bool IsLiteral(const char16_t *text, const char16_t (&literal)[N]) {
    return text != nullptr && SameUnitsAs(text, literal, std::make_index_sequence<N>{});
}

}  // namespace nlpda
