// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/heap_policy.h"

#include <cstdlib>  // any C library header defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nlpda_tool {

#if defined(__GLIBC__)
namespace {

// Blocks up to this size come from the heap: glibc's largest mmap threshold,
// 32 MiB with 64-bit pointers (every ordinary chunk of a tree), 512 KiB with
// 32-bit ones (there the mebibyte chunks of very large trees stay mmapped).
constexpr int kMmapThresholdBytes = sizeof(void *) == 8 ? 32 * 1024 * 1024 : 512 * 1024;
// Free memory at the top of the heap is given back only beyond this.
constexpr int kTrimThresholdBytes = 1024 * 1024 * 1024;

}  // namespace

void KeepFreedTreeMemory() {
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
}
#else
void KeepFreedTreeMemory() {}
#endif

}  // namespace nlpda_tool
