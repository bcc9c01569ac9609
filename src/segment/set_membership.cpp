// SPDX-License-Identifier: Apache-2.0
#include "segment/set_membership.h"

#include <nuv_utils.h>

namespace nlpda {

// Tests neither argument itself, so the answers for a null set and for the terminator are whatever
// nuv_wcschr gives.
bool InSet(const char16_t *set, char16_t c) { return nuv_wcschr(set, c) != nullptr; }

}  // namespace nlpda
