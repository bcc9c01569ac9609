// SPDX-License-Identifier: Apache-2.0
// Memory: calloc and free, an allocation counter, a live-block counter and
// the test-only switch that fails the n-th allocation from now.
#include <atomic>
#include <cstdlib>

#include "nuv_utils.h"

namespace {

std::atomic<unsigned long> g_allocations{0};  // every call of nuv_safe_calloc
std::atomic<long> g_live_blocks{0};
std::atomic<unsigned long> g_failing_allocation{0};  // 0: none

// True when the switch is set to the allocation with this serial number;
// the switch is then off again.
bool IsRefused(unsigned long serial) {
    unsigned long failing = serial;
    return g_failing_allocation.compare_exchange_strong(failing, 0);
}

}  // namespace

extern "C" void *nuv_safe_calloc(size_t bytes) {
    const unsigned long serial = ++g_allocations;
    if (IsRefused(serial)) return nullptr;
    void *block = std::calloc(1, bytes == 0 ? 1 : bytes);
    if (block != nullptr) ++g_live_blocks;
    return block;
}

extern "C" void nuv_free(void *block) {
    if (block == nullptr) return;
    --g_live_blocks;
    std::free(block);
}

extern "C" void nuv_fail_allocation(unsigned long n) { g_failing_allocation = n == 0 ? 0 : g_allocations + n; }

extern "C" unsigned long nuv_allocation_count(void) { return g_allocations; }

extern "C" long nuv_live_blocks(void) { return g_live_blocks; }
