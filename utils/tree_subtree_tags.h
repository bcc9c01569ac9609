// SPDX-License-Identifier: Apache-2.0
// What a subtree holds, for the tag walks: every item keeps a bit for each of
// a few tags that one of its descendants (the item itself not counted) has
// ever had, so that a walk for such a tag passes over the items under an
// item without one in a single step instead of visiting every one of them.
// A tree step asks "is there a syllable anywhere?" of the root in constant
// time, a walk for words leaves the text daughters of punctuation tokens
// unread, and a walk from one word to the next leaves the word's syllables
// and phones unread (the word itself is not what its bit speaks of: the walk
// has met it already), and a walk from one token to the next leaves the
// token's text daughters unread.
//
// Items are only ever added, never moved or removed, so the bits only grow:
// setting a tag sets its bit on the item's parent and on every ancestor up
// to the first that has it already (each item gains each bit once, so
// keeping the bits costs O(1) amortised per tag set). A replaced tag leaves
// its bit: the bits may claim a tag that is gone, never miss one that is
// there, so a walk that uses them visits exactly the items a walk without
// them would.
//
// The bits sit in the item's packed_values byte (bits 3 to 6), beside the
// packed-slot bits and the spilled bit; the token bit takes the bit of the
// block slot, which never packs.
#pragma once

#include <cstdint>

#include "tree_item.h"
#include "tree_tags.h"

namespace nuv {

inline constexpr uint8_t kTokenBit = 0x08;
inline constexpr uint8_t kWordBit = 0x10;
inline constexpr uint8_t kSyllableBit = 0x20;
inline constexpr uint8_t kMarkupBit = 0x40;  // "sub" or "phoneme"
inline constexpr uint8_t kSubtreeBits = kTokenBit | kWordBit | kSyllableBit | kMarkupBit;

// The bits by tag id, for the ids of the seven names.
inline constexpr uint8_t kSubtreeBitByTag[kTagNameCount] = {
    0, kTokenBit, kMarkupBit, kMarkupBit, 0, kWordBit, kSyllableBit, 0,
};
static_assert(kSubtreeBitByTag[kTokenTagId] == kTokenBit && kSubtreeBitByTag[kSubTagId] == kMarkupBit &&
              kSubtreeBitByTag[kPhonemeTagId] == kMarkupBit && kSubtreeBitByTag[kWordTagId] == kWordBit &&
              kSubtreeBitByTag[kSyllableTagId] == kSyllableBit);

// The bit that stands for a tag, or 0 for a tag the bits do not follow. A
// table load rather than a switch: every tag set asks.
constexpr uint8_t SubtreeBitOf(TagId tag) { return tag < kTagNameCount ? kSubtreeBitByTag[tag] : 0; }

static_assert(SubtreeBitOf(kPhoneTagId) == 0 && SubtreeBitOf(kBreakTagId) == 0 && SubtreeBitOf(kOtherTagId) == 0 &&
              SubtreeBitOf(kNoTagId) == 0);
static_assert((kSubtreeBits & kSpilledBit) == 0 && (kSubtreeBits & kPackableBits) == 0,
              "the subtree bits share no bit with the slots that may pack or the spilled bit");

// Records that item now has the tag: its bit goes on the item's ancestors,
// from its parent up to the first that has it (when an item has the bit, so
// has every ancestor of it).
inline void NoteSubtreeTag(NuvItem *item, TagId tag) {
    const uint8_t bit = SubtreeBitOf(tag);
    if (bit == 0) return;
    for (NuvItem *at = item->parent; at != nullptr && (at->packed_values & bit) == 0; at = at->parent)
        at->packed_values = static_cast<uint8_t>(at->packed_values | bit);
}

// False only when no item under item has ever had the tag, so that a walk
// for it may pass over them all; true for a tag the bits do not follow.
inline bool DescendantsMayHold(const NuvItem *item, TagId tag) {
    const uint8_t bit = SubtreeBitOf(tag);
    return bit == 0 || (item->packed_values & bit) != 0;
}

}  // namespace nuv
