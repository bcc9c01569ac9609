// SPDX-License-Identifier: Apache-2.0
// The item of an utterance tree: links to its family, the record of its tree,
// its cached language holder, and its features in the order first set. The
// first few features with common keys sit inline as key id and value; from
// the first feature that does not fit there (an uncommon key, or the inline
// slots full) on, features go to chained arena blocks with full key pointers.
// The "tag" is also kept as an id, so that tag tests need no lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "nuv_utils.h"
#include "tree_keys.h"
#include "tree_record.h"
#include "tree_tags.h"
#include "tree_values.h"

namespace nuv {

// Phones, syllables, tokens, text items and most words carry four features
// or fewer, all with common keys.
inline constexpr size_t kInlineFeatures = 4;
inline constexpr uint32_t kBlockFeatures = 4;

// A feature outside the item: key (a common-key constant or an arena copy)
// and value.
struct FeatureSlot {
    const char *key;
    const char16_t *value;
};

struct FeatureBlock {
    FeatureBlock *next;
    uint32_t used;  // slots filled, from the first
    FeatureSlot slots[kBlockFeatures];
};

}  // namespace nuv

// The fields a walk reads come first, so that a walk step mostly touches one
// cache line of each item. The sibling list keeps no last-daughter link: the
// first daughter's prev is the last daughter (the prev links form a ring), and
// the feature blocks hang from the last inline slot, so the record stays at
// 88 bytes with the language holder in it.
struct NuvItem {
    NuvItem *first_daughter;
    NuvItem *next;
    NuvItem *parent;
    nuv::TagId tag_id;
    // Inline features: key ids (kOtherKeyId marks a free slot, kSealedKeyId
    // one no feature may take any more; the used slots come first) and,
    // below, their values (tag-name constants or arena copies).
    nuv::KeyId inline_keys[nuv::kInlineFeatures];
    // Bit i set, for a slot that may pack: inline_values[i] holds the value's
    // units themselves, else the bytes of a pointer to it. kSpilledBit set:
    // the last slot holds the first feature block. The other bits are the
    // subtree bits (tree_subtree_tags.h).
    uint8_t packed_values;
    // The tree epoch at which lang_holder was last known right.
    nuv::LangEpoch lang_epoch;
    NuvItem *prev;  // previous sibling; for a first daughter, the last one
    nuv::Tree *tree;
    // The nearest ancestor-or-self that has "xml:lang", or null; the item
    // itself exactly when it has the key.
    NuvItem *lang_holder;
    alignas(const char16_t *) char16_t inline_values[nuv::kInlineFeatures][nuv::kSlotUnits];
};

static_assert(sizeof(void *) != 8 || sizeof(NuvItem) == 88, "the item record grew");

namespace nuv {

// The inline slot that holds the first feature block once features spill.
inline constexpr size_t kBlockSlot = kInlineFeatures - 1;
inline constexpr uint8_t kSpilledBit = 0x80;
// The key of an inline slot that was free when the features spilled: new
// features go to the blocks from then on, so no slot is free any more. A
// free slot (kOtherKeyId) therefore tells by itself that the features have
// not spilled, and a set that finds one needs no test of kSpilledBit.
inline constexpr KeyId kSealedKeyId = 0xFF;
static_assert(kSealedKeyId != kOtherKeyId && kSealedKeyId >= sizeof kCommonKeys / sizeof kCommonKeys[0],
              "no common key has the sealed id");

// Whether an inline slot's key is that of a feature (neither free nor
// sealed).
constexpr bool HoldsFeature(KeyId key) { return key != kOtherKeyId && key != kSealedKeyId; }

static_assert(kInlineFeatures < 8, "one bit of packed_values per inline slot, and the spilled bit");
static_assert(sizeof(NuvItem::inline_values[0]) >= sizeof(const char16_t *), "a slot holds a pointer");

// Whether inline slot i may hold a value packed (the block slot may not: its
// feature moves to the blocks when they start).
constexpr bool MayPack(size_t i) { return i < kBlockSlot; }

// The packed-slot bits of packed_values: one for each slot that may pack. The
// block slot never packs, so its bit is free for other use (a subtree bit).
inline constexpr uint8_t kPackableBits = (1U << kBlockSlot) - 1;

// Bit i of packed_values when slot i may pack, else 0.
constexpr uint8_t PackedBitOf(size_t i) { return static_cast<uint8_t>(MayPack(i) ? 1U << i : 0U); }

static_assert((kPackableBits & kSpilledBit) == 0 && PackedBitOf(kBlockSlot) == 0);

// The value of inline slot i. The block slot's bit is not its own, so that
// slot always holds a pointer.
inline const char16_t *InlineValue(const NuvItem *item, size_t i) {
    if ((item->packed_values & PackedBitOf(i)) != 0) return item->inline_values[i];
    const char16_t *pointer;
    std::memcpy(&pointer, item->inline_values[i], sizeof pointer);
    return pointer;
}

// The item's first feature block, or null.
inline FeatureBlock *Overflow(const NuvItem *item) {
    if ((item->packed_values & kSpilledBit) == 0) return nullptr;
    FeatureBlock *block;
    std::memcpy(&block, item->inline_values[kBlockSlot], sizeof block);
    return block;
}

inline NuvItem *LastDaughter(const NuvItem *item) {
    return item->first_daughter != nullptr ? item->first_daughter->prev : nullptr;
}

inline NuvItem *PreviousSibling(const NuvItem *item) {
    if (item->parent == nullptr || item->parent->first_daughter == item) return nullptr;
    return item->prev;
}

}  // namespace nuv
