// SPDX-License-Identifier: Apache-2.0
// Feature storage of an item: lookup by key, the i-th feature in the order
// first set, and setting a value.
//
// Setting a common key on an item whose features all sit inline is what the
// module and the hosts do several times per word, so that path is inline
// here, down to the store into the slot: the exported calls compile it in
// whole, and it keeps no value on the stack. Everything rarer (arena copies,
// feature blocks, uncommon keys) stays out of line in tree_features.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tree_item.h"
#include "tree_keys.h"
#include "tree_subtree_tags.h"
#include "tree_tags.h"
#include "tree_values.h"

namespace nuv {

// A key as looked up: the text, and its id when it is a common key, else
// kOtherKeyId. Passed by value: it travels in two registers. The text comes
// first, so that an exported call passes it on in the register it came in
// (the second argument's) and its hot paths copy no register.
struct KeyQuery {
    const char *text;
    KeyId id;
};

inline KeyQuery MakeKeyQuery(const char *key) { return KeyQuery{key, KeyIdOf(key)}; }

// The query of a read: the same id, told apart in the order reads come (see
// ReadKeyIdOf).
inline KeyQuery MakeReadQuery(const char *key) { return KeyQuery{key, ReadKeyIdOf(key)}; }

// The value of a feature outside the inline slots, or null.
const char16_t *OverflowValue(const NuvItem *item, KeyQuery key);

// The value of the item's feature with that key, or null. An interned tag
// (or its absence) is answered from the tag id alone: the names' table holds
// null for kNoTagId, so one load answers both.
// The value of a feature outside the inline slots, or null, when the
// features have spilled; else null.
inline const char16_t *BlockValue(const NuvItem *item, KeyQuery key) {
    return (item->packed_values & kSpilledBit) != 0 ? OverflowValue(item, key) : nullptr;
}

// The value of the feature with a common key from inline slot I on, else
// from the blocks. Unrolled by slot, so that each slot's value is read with
// its place and packed bit as constants.
template <size_t I>
[[gnu::always_inline]] inline const char16_t *CommonValueFromSlot(const NuvItem *item, KeyQuery key) {
    if constexpr (I == kInlineFeatures) {
        return BlockValue(item, key);
    } else {
        if (item->inline_keys[I] == key.id) return InlineValue(item, I);
        return CommonValueFromSlot<I + 1>(item, key);
    }
}

inline const char16_t *FeatureValue(const NuvItem *item, KeyQuery key) {
    static_assert(kTagNames[kNoTagId] == nullptr, "no tag reads as null");
    if (key.id == kTagKeyId && item->tag_id != kOtherTagId) return kTagNames[item->tag_id];
    if (key.id == kOtherKeyId) return BlockValue(item, key);
    return CommonValueFromSlot<0>(item, key);
}

// Number of features.
size_t FeatureCount(const NuvItem *item);

// The i-th feature in the order first set; both fields null past the end.
FeatureSlot FeatureAt(const NuvItem *item, size_t i);

// The exported call's result for a store that did or did not happen.
constexpr int StoreResult(bool stored) { return stored ? NUV_OK : NUV_ERR_FAIL; }

// The rare ways of storing a value, out of line. Each gives the exported
// call's result (NUV_ERR_FAIL, nothing changed, when out of memory), so that
// the common path reaches them by a tail call and keeps nothing across it.
// Stores an arena copy of value, which does not pack,
// in inline slot i under id. The first kKnownUnits units of value are known
// to be no terminator (the packing read them), so its length is counted on
// from there; made for 0 and kSlotUnits only.
template <size_t kKnownUnits>
int SetInlineCopy(NuvItem *item, size_t i, KeyId id, const char16_t *value);
// Stores value under a common key id in the blocks.
int SetCommonInBlocks(NuvItem *item, KeyId id, const char16_t *value);
// Stores a "tag" that is none of the seven names, or that goes to the blocks.
int SetTagElsewhere(NuvItem *item, TagId tag, const char16_t *value);
// Stores value under an uncommon key (always in the blocks).
int SetOtherFeature(NuvItem *item, const char *key, const char16_t *value);

// The inline slot for a feature with a common key id, found in one scan: the
// slot that holds it, else the free slot a new feature takes (the used slots
// come first, so a free slot means the key is in none after it; once
// features spill, the slots left are sealed and new ones go to the blocks),
// else kInlineFeatures.
inline size_t InlineSlotFor(const NuvItem *item, KeyId id) {
    for (size_t i = 0; i < kInlineFeatures; ++i) {
        const KeyId held = item->inline_keys[i];
        if (held == id || held == kOtherKeyId) return i;
    }
    return kInlineFeatures;
}

// Whether nothing has been set on the item yet: its first inline slot is
// free (a sealed slot is not, so no feature went to the blocks either).
inline bool HasNoFeatures(const NuvItem *item) { return item->inline_keys[0] == kOtherKeyId; }

// Stores value as the first feature of an item that HasNoFeatures, in slot 0
// under id. Nearly every item has its tag set first, right after it is made:
// that set needs neither the slot scan nor the slot's packed bit cleared (a
// free slot's bit is clear, since a slot is packed only as its key is set
// and keys are never removed).
inline void StoreFirstPointer(NuvItem *item, KeyId id, const char16_t *value) {
    std::memcpy(item->inline_values[0], &value, sizeof value);
    item->inline_keys[0] = id;
}

inline void StoreInlinePointer(NuvItem *item, size_t i, const char16_t *value) {
    std::memcpy(item->inline_values[i], &value, sizeof value);
    item->packed_values = static_cast<uint8_t>(item->packed_values & ~unsigned{PackedBitOf(i)});
}

// Packs value into slot i when it has at most kPackedUnits units, and tells
// whether it did; value may be the slot's own text. The units are gathered
// in a register as they are read (the same reads find the length) and the
// slot is written once, whole, only when the value fits.
inline bool TryStoreInlineText(NuvItem *item, size_t i, const char16_t *value) {
    static_assert(sizeof(uint64_t) == sizeof item->inline_values[i], "a slot is one word");
    uint64_t word = 0;
    for (size_t u = 0; u < kSlotUnits; ++u) {
        const char16_t unit = value[u];
        if (unit == 0) {
            std::memcpy(item->inline_values[i], &word, sizeof word);
            item->packed_values = static_cast<uint8_t>(item->packed_values | PackedBitOf(i));
            return true;
        }
        word |= uint64_t{unit} << PackedUnitShift(u);
    }
    return false;
}

// Stores value in inline slot i under id: a short value packed (in a slot
// that may pack), any other as an arena copy. A value that did not pack is
// known to have more than kPackedUnits units before its terminator.
[[gnu::always_inline]] inline int SetInline(NuvItem *item, size_t i, KeyId id, const char16_t *value) {
    if (!MayPack(i)) return SetInlineCopy<0>(item, i, id, value);
    if (!TryStoreInlineText(item, i, value)) return SetInlineCopy<kSlotUnits>(item, i, id, value);
    item->inline_keys[i] = id;
    return NUV_OK;
}

// Stores value under a common key id from inline slot I on: the slot that
// holds id, else the free slot a new feature takes (see InlineSlotFor), else
// the blocks. Unrolled by slot, so that each slot's store has its place and
// packed bit as constants: a short value is then packed and stored in four
// instructions.
template <size_t I>
[[gnu::always_inline]] inline int SetCommonFromSlot(NuvItem *item, KeyId id, const char16_t *value) {
    if constexpr (I == kInlineFeatures) {
        return SetCommonInBlocks(item, id, value);
    } else {
        // A set mostly adds a feature: the free slot is then the one the
        // scan stops at, so it is tested first there.
        const KeyId held = item->inline_keys[I];
        if (held == kOtherKeyId || held == id) return SetInline(item, I, id, value);
        return SetCommonFromSlot<I + 1>(item, id, value);
    }
}

// Stores value under a common key other than "tag". It and SetInline are
// forced inline: the exported call compiles them in whole, with no call of
// their own (left to itself the compiler makes one of them a call).
[[gnu::always_inline]] inline int SetCommonFeature(NuvItem *item, KeyId id, const char16_t *value) {
    return SetCommonFromSlot<0>(item, id, value);
}

// Records that the item's "tag" is now tag: its id and the subtree bits.
inline void NoteTag(NuvItem *item, TagId tag) {
    item->tag_id = tag;
    NoteSubtreeTag(item, tag);
}

// Stores an interned "tag" whose name is the library's constant for it in an
// inline slot (else through SetTagElsewhere); the tag id and the subtree bits
// follow it.
[[gnu::always_inline]] inline int StoreInternedTag(NuvItem *item, TagId tag, const char16_t *name) {
    if (HasNoFeatures(item)) {
        StoreFirstPointer(item, kTagKeyId, name);
        NoteTag(item, tag);
        return NUV_OK;
    }
    const size_t slot = InlineSlotFor(item, kTagKeyId);
    if (slot == kInlineFeatures) return SetTagElsewhere(item, tag, name);
    StoreInlinePointer(item, slot, name);
    item->inline_keys[slot] = kTagKeyId;
    NoteTag(item, tag);
    return NUV_OK;
}

// Stores a "tag" value that is none of the library's constants (see
// SetTagFeature): one of the seven names as the constant, and the tag id and
// the subtree bits follow it.
[[gnu::always_inline]] inline int SetTagByText(NuvItem *item, const char16_t *value) {
    const TagId tag = TagIdByText(value);
    if (!IsInterned(tag)) return SetTagElsewhere(item, tag, value);
    return StoreInternedTag(item, tag, kTagRows[tag]);
}

// Stores a "tag"; value may be null, which stores nothing (NUV_ERR_FAIL).
// Nearly every tag set passes one of the library's own constants (the
// tag-name accessors): that value is then the constant to store, and is told
// by its address, so its path neither reads its text nor looks the name up
// again, nor tests it for null (no constant is).
[[gnu::always_inline]] inline int SetTagFeature(NuvItem *item, const char16_t *value) {
    if (const TagId by_address = TagIdByAddress(value); by_address != kNoTagId)
        return StoreInternedTag(item, by_address, value);
    if (value == nullptr) return NUV_ERR_FAIL;
    return SetTagByText(item, value);
}

}  // namespace nuv
