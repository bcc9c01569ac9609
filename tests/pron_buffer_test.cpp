// SPDX-License-Identifier: Apache-2.0
// The pronunciation buffer clears its first room only as far as the words
// reach: every byte a word may read must still hold what a buffer zeroed
// whole would hold.
#include "pron/pron_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using nlpda::PronBuffer;

class PronBufferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::memset(room_, 0x5A, sizeof(room_));  // what an unzeroed stack room may hold
        buffer_ = nlpda::PronBufferOver(room_);
    }
    void TearDown() override { nlpda::FreePronBuffer(buffer_); }

    // True when the length + 1 bytes at data are zero but for those written.
    bool ZeroBut(int32_t length, const char *written) const {
        const size_t written_length = std::strlen(written);
        for (size_t i = 0; i <= static_cast<size_t>(length); ++i) {
            const char expected = i < written_length ? written[i] : '\0';
            if (buffer_.data[i] != expected) return false;
        }
        return true;
    }

    nlpda::FirstPronRoom room_;
    PronBuffer buffer_{};
};

TEST_F(PronBufferTest, EveryReservedByteIsZeroOrWritten) {
    // Lengths that grow, shrink and grow again, up to the room's last byte.
    const int32_t kLengths[] = {0, 1, 5, 62, 63, 64, 65, 3, 127, 128, 200, 10, 1022, 1023};
    for (int32_t length : kLengths) {
        ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, length)) << length;
        EXPECT_TRUE(ZeroBut(length, "")) << length;
        // A word shorter than the ones before finds zeros past its own text.
        std::memset(buffer_.data, 0, static_cast<size_t>(length) + 1);
    }
    EXPECT_EQ(buffer_.grown, nullptr);
}

TEST_F(PronBufferTest, WrittenBytesStayForTheNextWord) {
    ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, 3));
    std::memcpy(buffer_.data, "abc", 3);
    // A longer word keeps what the shorter one left, as a buffer zeroed whole would.
    ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, 100));
    EXPECT_TRUE(ZeroBut(100, "abc"));
}

TEST_F(PronBufferTest, GrowsIntoAZeroedBlock) {
    ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, 10));
    ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, 1024));
    ASSERT_NE(buffer_.grown, nullptr);
    EXPECT_EQ(buffer_.capacity, 1025u);
    EXPECT_TRUE(ZeroBut(1024, ""));
    ASSERT_TRUE(nlpda::ReserveForPronunciation(buffer_, 500));
    EXPECT_TRUE(ZeroBut(500, ""));
}

TEST_F(PronBufferTest, RefusesNegativeLengths) {
    EXPECT_FALSE(nlpda::ReserveForPronunciation(buffer_, -1));
    EXPECT_FALSE(nlpda::ReserveForPronunciation(buffer_, INT32_MIN));
    EXPECT_EQ(buffer_.data, room_);
}

}  // namespace
