// SPDX-License-Identifier: Apache-2.0
// The library's own allocation entry that leaves the block as it finds it,
// counted and failed like nuv_safe_calloc and released by nuv_free. For
// blocks the library fills itself, where zeroing first would touch the
// memory twice.
#pragma once

#include <cstddef>

namespace nuv {

void *AllocateUninitialized(size_t bytes);

}  // namespace nuv
