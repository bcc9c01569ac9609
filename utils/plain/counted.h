// SPDX-License-Identifier: Apache-2.0
// The plain library's memory for standard containers: every block a
// container asks for is one counted allocation through nuv_safe_calloc, so
// the allocation counter and the test-only failure switch see it. A refused
// block throws std::bad_alloc, which the exported call that started the
// work catches: no exception leaves the library.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "nuv_utils.h"

namespace plain {

template <typename T>
struct CountedAllocator {
    using value_type = T;

    CountedAllocator() = default;
    template <typename U>
    CountedAllocator(const CountedAllocator<U> &) noexcept {}

    T *allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        void *block = nuv_safe_calloc(n * sizeof(T));
        if (block == nullptr) throw std::bad_alloc();
        return static_cast<T *>(block);
    }

    void deallocate(T *block, std::size_t) noexcept { nuv_free(block); }

    template <typename U>
    bool operator==(const CountedAllocator<U> &) const noexcept {
        return true;
    }
};

template <typename T>
using Vector = std::vector<T, CountedAllocator<T>>;

// A standard string in counted memory.
template <typename Unit>
using String = std::basic_string<Unit, std::char_traits<Unit>, CountedAllocator<Unit>>;
// Text is kept as a zero-terminated vector of units: its units live in a
// block of their own (no short-string buffer inside the object), so moving
// the text keeps them where they are, and a text holds what it was made
// for before it grows.
template <typename Unit>
using Text = Vector<Unit>;

// A zero-terminated copy of the units [begin, begin + length).
template <typename Unit>
Text<Unit> CopyOf(const Unit *begin, std::size_t length) {
    Text<Unit> copy;
    copy.reserve(length + 1);
    copy.assign(begin, begin + length);
    copy.push_back(0);
    return copy;
}

// A zero-terminated copy of the zero-terminated text.
template <typename Unit>
Text<Unit> CopyOf(const Unit *text) {
    return CopyOf(text, std::char_traits<Unit>::length(text));
}

// A new T in a counted block; throws std::bad_alloc when refused.
template <typename T, typename... Args>
T *New(Args &&...args) {
    CountedAllocator<T> allocator;
    T *block = allocator.allocate(1);
    try {
        return new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        allocator.deallocate(block, 1);
        throw;
    }
}

// Destroys and releases a T made by New; null is accepted.
template <typename T>
void Delete(T *object) noexcept {
    if (object == nullptr) return;
    object->~T();
    CountedAllocator<T>().deallocate(object, 1);
}

}  // namespace plain
