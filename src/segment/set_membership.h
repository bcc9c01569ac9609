// SPDX-License-Identifier: Apache-2.0
// Membership of a character in one of the interface's character sets.
#pragma once

#include <cstdint>

namespace nlpda {

// True when c stands in set. A null set holds nothing and the terminator
// stands in no set.
bool InSet(const char16_t *set, char16_t c);

}  // namespace nlpda
