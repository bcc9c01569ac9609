// Memory: every block the library hands out or uses itself comes from here,
// so one counter sees all allocations and one switch can fail any of them.
#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "memory_internal.h"
#include "nuv_utils.h"

namespace {

// The process-wide allocation counter and the test-only failure switch: the
// only mutable state of the library, both atomic. Each has a cache line of
// its own: every allocation of every thread changes two of them and reads the
// third, and sharing one line made threads that build trees side by side wait
// on each other (nlpda --jobs 8: about a tenth of its time).
constexpr std::size_t kCacheLineBytes = 64;
alignas(kCacheLineBytes) std::atomic<unsigned long> g_allocations{0};
alignas(kCacheLineBytes) std::atomic<unsigned long> g_fail_at{0};
alignas(kCacheLineBytes) std::atomic<long> g_live_blocks{0};

bool ShouldFail(unsigned long serial) {
    unsigned long target = g_fail_at.load(std::memory_order_relaxed);
    return target != 0 && serial == target &&
           g_fail_at.compare_exchange_strong(target, 0, std::memory_order_relaxed);
}

// Counts one allocation and tells whether the failure switch takes it.
bool CountAndFail() {
    unsigned long serial = g_allocations.fetch_add(1, std::memory_order_relaxed) + 1;
    return ShouldFail(serial);
}

void *Counted(void *block) {
    if (block != nullptr) g_live_blocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

}  // namespace

extern "C" void *nuv_safe_calloc(size_t bytes) {
    if (CountAndFail()) return nullptr;
    return Counted(std::calloc(1, bytes == 0 ? 1 : bytes));
}

void *nuv::AllocateUninitialized(size_t bytes) {
    if (CountAndFail()) return nullptr;
    return Counted(std::malloc(bytes == 0 ? 1 : bytes));
}

extern "C" void nuv_free(void *block) {
    if (block == nullptr) return;
    g_live_blocks.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

extern "C" void nuv_fail_allocation(unsigned long n) {
    g_fail_at.store(n == 0 ? 0 : g_allocations.load(std::memory_order_relaxed) + n,
                    std::memory_order_relaxed);
}

extern "C" unsigned long nuv_allocation_count(void) {
    return g_allocations.load(std::memory_order_relaxed);
}

extern "C" long nuv_live_blocks(void) { return g_live_blocks.load(std::memory_order_relaxed); }
