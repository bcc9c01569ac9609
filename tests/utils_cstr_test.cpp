// SPDX-License-Identifier: Apache-2.0
// CStr: appends, erasing, growth by doubling and behaviour when memory runs out.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

namespace {

// Each test starts from an empty string created with capacity 256, the number that the growth
// tests below are built around. TearDown checks that the live-block count is back to where it was
// before the string existed.
class CStrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        live_before_ = nuv_live_blocks();
        s_ = CStrCreate(256);
        ASSERT_NE(s_, nullptr);
    }
    void TearDown() override {
        nuv_fail_allocation(0);
        CStrDestroy(s_);
        EXPECT_EQ(nuv_live_blocks(), live_before_);
    }
    CStr s_ = nullptr;
    long live_before_ = 0;
};

TEST_F(CStrTest, StartsEmpty) {
    EXPECT_EQ(CStrLength(s_), 0u);
    EXPECT_STREQ(CStrStr(s_), "");
    EXPECT_EQ(CStrLastC(s_), '\0');
}

TEST_F(CStrTest, AppendsWordsAndBytes) {
    EXPECT_EQ(CStrAppend(s_, "to"), 0);
    EXPECT_EQ(CStrAppendC(s_, ' '), 0);
    EXPECT_EQ(CStrAppend(s_, "tusind"), 0);
    EXPECT_EQ(CStrAppend(s_, ""), 0);
    EXPECT_STREQ(CStrStr(s_), "to tusind");
    // 2 for "to", 1 for the space and 6 for "tusind"; the empty append succeeds and adds nothing.
    EXPECT_EQ(CStrLength(s_), 9u);
    EXPECT_EQ(CStrLastC(s_), 'd');
}

TEST_F(CStrTest, RefusesNullArgumentsAndTheZeroByte) {
    ASSERT_EQ(CStrAppend(s_, "ab"), 0);
    EXPECT_EQ(CStrAppend(s_, nullptr), NUV_ERR_FAIL);
    // A stored zero byte would end the text early for anyone reading CStrStr, while the length
    // counted on, so it is refused.
    EXPECT_EQ(CStrAppendC(s_, '\0'), NUV_ERR_FAIL);
    EXPECT_EQ(CStrAppend(nullptr, "x"), NUV_ERR_FAIL);
    EXPECT_EQ(CStrAppendC(nullptr, 'x'), NUV_ERR_FAIL);
    EXPECT_STREQ(CStrStr(s_), "ab");
}

TEST(CStrNullHandle, AnswersEmpty) {
    EXPECT_EQ(CStrLength(nullptr), 0u);
    EXPECT_EQ(CStrLastC(nullptr), '\0');
    ASSERT_NE(CStrStr(nullptr), nullptr);
    EXPECT_STREQ(CStrStr(nullptr), "");
    EXPECT_EQ(CStrErase(nullptr, 0), NUV_ERR_FAIL);
    CStrDestroy(nullptr);
}

TEST_F(CStrTest, EraseCutsAtPosition) {
    ASSERT_EQ(CStrAppend(s_, "femten "), 0);
    EXPECT_EQ(CStrErase(s_, 7), 0);  // at the end: unchanged
    EXPECT_STREQ(CStrStr(s_), "femten ");
    EXPECT_EQ(CStrErase(s_, 100), 0);  // past the end: unchanged
    EXPECT_STREQ(CStrStr(s_), "femten ");
    // "femten " has 7 bytes and its space is at index 6, so cutting at 6 keeps exactly the six
    // letters before it.
    EXPECT_EQ(CStrErase(s_, 6), 0);
    EXPECT_STREQ(CStrStr(s_), "femten");
    EXPECT_EQ(CStrLastC(s_), 'n');
    EXPECT_EQ(CStrErase(s_, 0), 0);
    EXPECT_STREQ(CStrStr(s_), "");
    EXPECT_EQ(CStrLastC(s_), '\0');
    EXPECT_EQ(CStrAppend(s_, "ny"), 0);
    EXPECT_STREQ(CStrStr(s_), "ny");
}

TEST_F(CStrTest, GrowsPastItsFirstCapacity) {
    std::string expected;
    // The numbers 0 to 299 with their commas take 20 + 270 + 800 = 1090 bytes; the 600 single
    // bytes after them bring the total to 1690.
    for (int i = 0; i < 300; ++i) {
        const std::string word = std::to_string(i) + ",";
        ASSERT_EQ(CStrAppend(s_, word.c_str()), 0);
        expected += word;
    }
    for (int i = 0; i < 600; ++i) {
        // The running alphabet makes a lost or shifted byte visible, which a single repeated
        // letter would not.
        ASSERT_EQ(CStrAppendC(s_, static_cast<char>('a' + i % 26)), 0);
        expected += static_cast<char>('a' + i % 26);
    }
    EXPECT_GT(expected.size(), 1024u);
    EXPECT_EQ(CStrLength(s_), expected.size());
    EXPECT_EQ(std::string(CStrStr(s_)), expected);
}

TEST_F(CStrTest, OneLongAppendGrowsInOneStep) {
    // From 256, one doubling gives just 512. Holding 5000 bytes takes five, to 8192, so growth has
    // to go on until the whole word fits.
    const std::string long_word(5000, 'x');
    ASSERT_EQ(CStrAppend(s_, long_word.c_str()), 0);
    EXPECT_EQ(std::string(CStrStr(s_)), long_word);
}

TEST_F(CStrTest, AppendsItsOwnContents) {
    ASSERT_EQ(CStrAppend(s_, std::string(200, 'a').c_str()), 0);
    // 200 + 200 exceeds 256. The source lies in the block being replaced, so that block must stay
    // readable until its bytes have been copied.
    ASSERT_EQ(CStrAppend(s_, CStrStr(s_)), 0);  // needs to grow while reading itself
    EXPECT_EQ(std::string(CStrStr(s_)), std::string(400, 'a'));
    // The source is now the last 10 bytes of the string itself. The first copied byte lands on the
    // source's own terminator, so the length to copy must be known before the copying starts.
    ASSERT_EQ(CStrAppend(s_, CStrStr(s_) + 390), 0);
    EXPECT_EQ(std::string(CStrStr(s_)), std::string(410, 'a'));
}

TEST_F(CStrTest, FailedGrowthKeepsContents) {
    const std::string fill(256, 'f');
    ASSERT_EQ(CStrAppend(s_, fill.c_str()), 0);  // exactly full: no growth
    nuv_fail_allocation(1);
    EXPECT_EQ(CStrAppend(s_, "more"), NUV_ERR_FAIL);
    EXPECT_EQ(std::string(CStrStr(s_)), fill);
    // The switch fires once and is then off, so it is armed again for the single-byte append.
    nuv_fail_allocation(1);
    EXPECT_EQ(CStrAppendC(s_, 'm'), NUV_ERR_FAIL);
    EXPECT_EQ(CStrLength(s_), 256u);
    EXPECT_EQ(CStrLastC(s_), 'f');
    nuv_fail_allocation(0);
    EXPECT_EQ(CStrAppendC(s_, 'm'), 0);
    EXPECT_EQ(std::string(CStrStr(s_)), fill + "m");
}

TEST(CStrCreate, FailsCleanlyWhenMemoryRunsOut) {
    const long live_before = nuv_live_blocks();
    // The second round is the one that can leak: the first allocation has succeeded by then and
    // must be released when the next is refused.
    for (unsigned long n = 1; n <= 2; ++n) {
        nuv_fail_allocation(n);
        EXPECT_EQ(CStrCreate(256), nullptr) << "allocation " << n;
        nuv_fail_allocation(0);
        EXPECT_EQ(nuv_live_blocks(), live_before) << "allocation " << n;
    }
}

TEST(CStrCreate, ZeroCapacityStillGrows) {
    // Doubling zero gives zero, so growth by doubling alone would never make room for these 8
    // bytes.
    CStr s = CStrCreate(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(CStrAppend(s, "hundrede"), 0);
    EXPECT_STREQ(CStrStr(s), "hundrede");
    CStrDestroy(s);
}

}  // namespace
