// SPDX-License-Identifier: GPL-3.0-or-later
// Counts calls of malloc, calloc, realloc and aligned allocation in the
// whole process (the module, the utility library, the host and espeak-ng),
// by standing in for glibc's entry points in this executable. Under a
// sanitizer, which brings its own allocator, nothing is counted.
#pragma once

#include <cstdint>

namespace nlpda_bench {

// False when the count is not kept (sanitizer builds).
bool MallocCounted();

// Allocation calls so far.
std::uint64_t MallocCalls();

}  // namespace nlpda_bench
