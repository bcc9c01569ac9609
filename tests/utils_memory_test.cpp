// SPDX-License-Identifier: Apache-2.0
// The live-block count follows the blocks handed out and given back, and an
// allocation the failure switch takes counts as made but hands out no block.
#include <gtest/gtest.h>
#include <nuv_utils.h>

namespace {

TEST(UtilsMemory, LiveBlocksFollowAllocationsAndReleases) {
    const long before = nuv_live_blocks();
    void *first = nuv_safe_calloc(16);
    void *second = nuv_safe_calloc(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(nuv_live_blocks(), before + 2);
    nuv_free(first);
    EXPECT_EQ(nuv_live_blocks(), before + 1);
    nuv_free(nullptr);
    EXPECT_EQ(nuv_live_blocks(), before + 1);
    nuv_free(second);
    EXPECT_EQ(nuv_live_blocks(), before);
}

TEST(UtilsMemory, ARefusedAllocationIsCountedButNotLive) {
    const long live_before = nuv_live_blocks();
    const unsigned long made_before = nuv_allocation_count();
    nuv_fail_allocation(1);
    EXPECT_EQ(nuv_safe_calloc(8), nullptr);
    EXPECT_EQ(nuv_allocation_count(), made_before + 1);
    EXPECT_EQ(nuv_live_blocks(), live_before);
    void *block = nuv_safe_calloc(8);  // the switch fired once and is off
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(nuv_live_blocks(), live_before + 1);
    nuv_free(block);
    EXPECT_EQ(nuv_live_blocks(), live_before);
}

TEST(UtilsMemory, AFreedTreeLeavesNoLiveBlock) {
    const long before = nuv_live_blocks();
    Item root = utt_create();
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < 2000; ++i) ASSERT_NE(item_add_daughter(root, nullptr), nullptr);
    EXPECT_GT(nuv_live_blocks(), before);
    utt_free(root);
    EXPECT_EQ(nuv_live_blocks(), before);
}

}  // namespace
