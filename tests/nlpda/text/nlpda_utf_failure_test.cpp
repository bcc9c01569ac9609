// SPDX-License-Identifier: GPL-3.0-or-later
// A failed allocation while UTF-8 is appended reaches the caller as
// std::bad_alloc (which nlpda reports as a failed utterance) instead of
// ending the program. This program replaces operator new (and its array form and
// the deletes, all over malloc and free) so that a test can make every
// allocation from some point on fail.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "text/utf.h"

namespace {

std::atomic<bool> g_refuse_allocations{false};

// Makes every allocation fail while it lives.
class RefusedAllocations {
  public:
    RefusedAllocations() { g_refuse_allocations = true; }
    ~RefusedAllocations() { g_refuse_allocations = false; }
    RefusedAllocations(const RefusedAllocations &) = delete;
    RefusedAllocations &operator=(const RefusedAllocations &) = delete;
};

}  // namespace

// Out of line, so that the compiler does not pair the malloc and free inside
// them with the new and delete expressions they were inlined into.
[[gnu::noinline]] void *operator new(std::size_t bytes) {
    if (!g_refuse_allocations)
        if (void *block = std::malloc(bytes != 0 ? bytes : 1)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void *operator new[](std::size_t bytes) { return operator new(bytes); }
[[gnu::noinline]] void operator delete(void *block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void *block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void *block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete[](void *block, std::size_t) noexcept { std::free(block); }

namespace {

// Longer than a string's own small room, shorter than the appender's: only
// the last append of the bytes gathered needs memory.
constexpr char16_t kFortyUnits[] = u"abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
// Longer than the appender's room, so a flush comes in the middle as well.
constexpr char16_t kHundredUnits[] =
    u"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv";

TEST(Utf8Failure, AFailedAppendIsThrownToTheCaller) {
    for (const char16_t *units : {kFortyUnits, kHundredUnits}) {
        std::string out;
        bool thrown = false;
        try {
            const RefusedAllocations refused;
            nlpda_tool::AppendUtf8(units, &out);
        } catch (const std::bad_alloc &) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
    }
}

TEST(Utf8Failure, AnAppenderDroppedAfterAFailedFlushAppendsNothingMore) {
    std::string out;
    bool thrown = false;
    try {
        nlpda_tool::Utf8Appender appender(&out);
        appender.Append(kFortyUnits);
        const RefusedAllocations refused;
        appender.Flush();
    } catch (const std::bad_alloc &) {
        thrown = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(out.empty());
}

TEST(Utf8Failure, WithMemoryTheSameTextsAreEncodedWhole) {
    for (const char16_t *units : {kFortyUnits, kHundredUnits}) {
        std::string out;
        nlpda_tool::AppendUtf8(units, &out);
        EXPECT_EQ(out.size(), std::char_traits<char16_t>::length(units));
    }
}

}  // namespace
