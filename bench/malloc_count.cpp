// SPDX-License-Identifier: GPL-3.0-or-later
#include "malloc_count.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NLPDA_BENCH_NO_MALLOC_COUNT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define NLPDA_BENCH_NO_MALLOC_COUNT 1
#endif
#endif

namespace nlpda_bench {
namespace {

// The one counter of the process: allocation calls are process-wide, so is
// their count. Relaxed, since only the total is read.
std::atomic<std::uint64_t> &Calls() {
    static std::atomic<std::uint64_t> calls{0};
    return calls;
}

}  // namespace

#ifdef NLPDA_BENCH_NO_MALLOC_COUNT
bool MallocCounted() { return false; }
#else
bool MallocCounted() { return true; }
#endif

std::uint64_t MallocCalls() { return Calls().load(std::memory_order_relaxed); }

}  // namespace nlpda_bench

#ifndef NLPDA_BENCH_NO_MALLOC_COUNT
// glibc's own allocator under its internal names; the definitions below
// take the public names for every library of the process.
namespace {
void CountCall() { nlpda_bench::Calls().fetch_add(1, std::memory_order_relaxed); }
}  // namespace

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);

void *malloc(std::size_t size) noexcept {
    CountCall();
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) noexcept {
    CountCall();
    return __libc_calloc(count, size);
}

void *realloc(void *block, std::size_t size) noexcept {
    CountCall();
    return __libc_realloc(block, size);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept {
    CountCall();
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    CountCall();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept {
    CountCall();
    if (alignment < sizeof(void *) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void *block = __libc_memalign(alignment, size);
    if (block == nullptr) return ENOMEM;
    *out = block;
    return 0;
}

void free(void *block) noexcept { __libc_free(block); }
}
#endif
