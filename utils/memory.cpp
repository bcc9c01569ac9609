// SPDX-License-Identifier: Apache-2.0
// Memory: every block the library hands out or uses itself comes from here,
// so one counter sees all allocations and one switch can fail any of them.
#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "memory_internal.h"
#include "nuv_utils.h"

namespace {

// The process-wide counters and the test-only failure switch: the only
// mutable state of the library, all atomic. Each has a cache line of its own:
// threads that build trees side by side change them all the time, and
// sharing one line made them wait on each other (nlpda --jobs 8: about a
// tenth of its time). Live blocks are the blocks handed out less those given
// back, so that an allocation changes one counter and a release one other.
constexpr std::size_t kCacheLineBytes = 64;
alignas(kCacheLineBytes) std::atomic<unsigned long> g_allocations{0};
alignas(kCacheLineBytes) std::atomic<unsigned long> g_fail_at{0};
// Blocks given back, and allocations that handed out none (failed, or taken
// by the switch).
alignas(kCacheLineBytes) std::atomic<unsigned long> g_settled{0};

bool ShouldFail(unsigned long serial) {
    unsigned long target = g_fail_at.load(std::memory_order_relaxed);
    return target != 0 && serial == target && g_fail_at.compare_exchange_strong(target, 0, std::memory_order_relaxed);
}

// Counts one allocation and tells whether the failure switch takes it.
bool CountAndFail() {
    unsigned long serial = g_allocations.fetch_add(1, std::memory_order_relaxed) + 1;
    return ShouldFail(serial);
}

// Release: whoever sees the settled count also sees the allocation of every
// block it settles (that allocation happened before the block's release).
void Settle() { g_settled.fetch_add(1, std::memory_order_release); }

// A counted allocation that handed out no block no longer counts as live.
void *Counted(void *block) {
    if (block == nullptr) Settle();
    return block;
}

// The allocation the failure switch takes.
void *Refused() {
    Settle();
    return nullptr;
}

}  // namespace

extern "C" void *nuv_safe_calloc(size_t bytes) {
    if (CountAndFail()) return Refused();
    return Counted(std::calloc(1, bytes == 0 ? 1 : bytes));
}

void *nuv::AllocateUninitialized(size_t bytes) {
    if (CountAndFail()) return Refused();
    return Counted(std::malloc(bytes == 0 ? 1 : bytes));
}

extern "C" void nuv_free(void *block) {
    if (block == nullptr) return;
    Settle();
    std::free(block);
}

extern "C" void nuv_fail_allocation(unsigned long n) {
    g_fail_at.store(n == 0 ? 0 : g_allocations.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
}

extern "C" unsigned long nuv_allocation_count(void) { return g_allocations.load(std::memory_order_relaxed); }

// The settled count is read first (acquire, against Settle's release): the
// allocations read after it include every one it settles, so the difference
// never falls below zero while other threads allocate and release.
extern "C" long nuv_live_blocks(void) {
    const unsigned long settled = g_settled.load(std::memory_order_acquire);
    return static_cast<long>(g_allocations.load(std::memory_order_relaxed) - settled);
}
