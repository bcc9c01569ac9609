// SPDX-License-Identifier: Apache-2.0
// Feature storage. Inline slots take features with common keys as long as no
// feature has gone to the blocks yet; after that every feature goes to the
// blocks, so position in the item is the order first set. Features are never
// removed, and replacing a value keeps the feature's place. Replaced values
// are abandoned in the arena and go with the tree; short values in inline
// slots and tag names take no arena space.
#include "tree_features.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "tree_record.h"
#include "tree_subtree_tags.h"

namespace nuv {

namespace {

bool KeyMatches(const FeatureSlot &slot, KeyQuery key) {
    if (key.id != kOtherKeyId) return slot.key == kCommonKeys[key.id];
    return std::strcmp(slot.key, key.text) == 0;
}

size_t InlineCount(const NuvItem *item) {
    size_t n = 0;
    while (n < kInlineFeatures && HoldsFeature(item->inline_keys[n])) ++n;
    return n;
}

// Where the value of the item's feature with that key is kept in the blocks,
// or null.
const char16_t **OverflowPlace(NuvItem *item, KeyQuery key) {
    for (FeatureBlock *block = Overflow(item); block != nullptr; block = block->next)
        for (uint32_t i = 0; i < block->used; ++i)
            if (KeyMatches(block->slots[i], key)) return &block->slots[i].value;
    return nullptr;
}

// Copies and blocks are the rarer paths of setting a feature: kept out of
// line, they leave the common one (an inline slot, a packed value or a tag
// name) fewer registers to save.
template <typename Unit>
[[gnu::noinline]] const Unit *CopyToArena(Arena *arena, const Unit *text, size_t length) {
    if (length >= SIZE_MAX / sizeof(Unit)) return nullptr;
    void *space = ArenaAllocate(arena, (length + 1) * sizeof(Unit), alignof(Unit));
    if (space == nullptr) return nullptr;
    auto *copy = static_cast<Unit *>(space);
    std::memcpy(copy, text, length * sizeof(Unit));
    copy[length] = Unit{0};
    return copy;
}

// The length of text, whose first known units are no terminator.
size_t LengthFrom(const char16_t *text, size_t known) {
    const char16_t *end = text + known;
    while (*end != 0) ++end;
    return static_cast<size_t>(end - text);
}

size_t WideLength(const char16_t *text) { return LengthFrom(text, 0); }

template <size_t N>
void CopyBytes(unsigned char *to, const unsigned char *from) {
    std::memcpy(to, from, N);
}

// The longest span CopyShortSpan moves: token and word names copied to the
// arena are mostly shorter.
constexpr size_t kShortSpanBytes = 4 * sizeof(uint64_t);

// Copies bytes bytes (2 to kShortSpanBytes) from from to to, never reading or writing
// outside them. Most values copied are a few words long, for which a call
// of memcpy costs more than the copy: they are moved as words that overlap
// where the length is not a whole number of them.
inline void CopyShortSpan(unsigned char *to, const unsigned char *from, size_t bytes) {
    constexpr size_t kWord = sizeof(uint64_t);
    constexpr size_t kHalf = sizeof(uint32_t);
    if (bytes > 2 * kWord) {
        CopyBytes<2 * kWord>(to, from);
        CopyBytes<2 * kWord>(to + bytes - 2 * kWord, from + bytes - 2 * kWord);
    } else if (bytes >= kWord) {
        CopyBytes<kWord>(to, from);
        CopyBytes<kWord>(to + bytes - kWord, from + bytes - kWord);
    } else if (bytes >= kHalf) {
        CopyBytes<kHalf>(to, from);
        CopyBytes<kHalf>(to + bytes - kHalf, from + bytes - kHalf);
    } else {
        CopyBytes<sizeof(char16_t)>(to, from);
    }
}

// CopyShortSpan for a span known to hold at least kLeastBytes bytes: a value
// that did not pack has kSlotUnits units or more before its terminator, so
// the copy of nearly every token and word name skips the sub-word cases.
template <size_t kLeastBytes>
inline void CopyShortSpanOfAtLeast(unsigned char *to, const unsigned char *from, size_t bytes) {
    constexpr size_t kWord = sizeof(uint64_t);
    if constexpr (kLeastBytes >= kWord) {
        if (bytes > 2 * kWord) {
            CopyBytes<2 * kWord>(to, from);
            CopyBytes<2 * kWord>(to + bytes - 2 * kWord, from + bytes - 2 * kWord);
        } else {
            CopyBytes<kWord>(to, from);
            CopyBytes<kWord>(to + bytes - kWord, from + bytes - kWord);
        }
    } else {
        CopyShortSpan(to, from, bytes);
    }
}

// Copies bytes bytes (at least 2) from from to to.
void CopySpan(unsigned char *to, const unsigned char *from, size_t bytes) {
    if (bytes > kShortSpanBytes)
        std::memcpy(to, from, bytes);
    else
        CopyShortSpan(to, from, bytes);
}

// An arena copy of a value, its terminator included, or null when out of
// memory.
[[gnu::always_inline]] inline const char16_t *CopyValueToArena(Arena *arena, const char16_t *value) {
    const size_t length = WideLength(value);
    if (length >= SIZE_MAX / sizeof(char16_t)) return nullptr;
    const size_t bytes = (length + 1) * sizeof(char16_t);
    void *space = ArenaAllocate(arena, bytes, alignof(char16_t));
    if (space == nullptr) return nullptr;
    CopySpan(static_cast<unsigned char *>(space), reinterpret_cast<const unsigned char *>(value), bytes);
    return static_cast<const char16_t *>(space);
}

// Hangs the first block from the block slot; the feature there, if any,
// becomes the block's first. The block slot and every free slot are sealed.
void StartBlocks(NuvItem *item, FeatureBlock *block) {
    if (item->inline_keys[kBlockSlot] != kOtherKeyId) {
        block->slots[0] = FeatureSlot{kCommonKeys[item->inline_keys[kBlockSlot]], InlineValue(item, kBlockSlot)};
        block->used = 1;
    }
    for (size_t i = 0; i < kBlockSlot; ++i)
        if (item->inline_keys[i] == kOtherKeyId) item->inline_keys[i] = kSealedKeyId;
    item->inline_keys[kBlockSlot] = kSealedKeyId;
    std::memcpy(item->inline_values[kBlockSlot], &block, sizeof block);
    item->packed_values = static_cast<uint8_t>(item->packed_values | kSpilledBit);
}

// The block with room for one more feature, chaining a new one when the last
// is full. Null when that block cannot be made (nothing is changed then).
FeatureBlock *BlockWithRoom(NuvItem *item) {
    FeatureBlock *last = Overflow(item);
    while (last != nullptr && last->next != nullptr) last = last->next;
    if (last != nullptr && last->used < kBlockFeatures) return last;
    void *space = ArenaAllocate(&item->tree->arena, sizeof(FeatureBlock), alignof(FeatureBlock));
    if (space == nullptr) return nullptr;
    auto *block = new (space) FeatureBlock{};
    if (last != nullptr)
        last->next = block;
    else
        StartBlocks(item, block);
    return block;
}

bool AppendToBlocks(NuvItem *item, KeyQuery key, const char16_t *value) {
    const char *stored_key = kCommonKeys[key.id];
    if (key.id == kOtherKeyId) stored_key = CopyToArena(&item->tree->arena, key.text, std::strlen(key.text));
    if (stored_key == nullptr) return false;
    FeatureBlock *block = BlockWithRoom(item);
    if (block == nullptr) return false;
    block->slots[block->used++] = FeatureSlot{stored_key, value};
    return true;
}

FeatureSlot InlineFeature(const NuvItem *item, size_t i) {
    return FeatureSlot{kCommonKeys[item->inline_keys[i]], InlineValue(item, i)};
}

// Stores value in the blocks (in place or after all features), tag_name (when
// not null) standing for it; false (nothing changed) when out of memory.
bool SetInBlocks(NuvItem *item, KeyQuery key, const char16_t *tag_name, const char16_t *value) {
    const char16_t *stored = tag_name != nullptr ? tag_name : CopyValueToArena(&item->tree->arena, value);
    if (stored == nullptr) return false;
    if (const char16_t **place = OverflowPlace(item, key)) {
        *place = stored;
        return true;
    }
    return AppendToBlocks(item, key, stored);
}

}  // namespace

const char16_t *OverflowValue(const NuvItem *item, KeyQuery key) {
    for (const FeatureBlock *block = Overflow(item); block != nullptr; block = block->next)
        for (uint32_t i = 0; i < block->used; ++i)
            if (KeyMatches(block->slots[i], key)) return block->slots[i].value;
    return nullptr;
}

size_t FeatureCount(const NuvItem *item) {
    size_t n = InlineCount(item);
    for (const FeatureBlock *block = Overflow(item); block != nullptr; block = block->next) n += block->used;
    return n;
}

FeatureSlot FeatureAt(const NuvItem *item, size_t i) {
    size_t inline_count = InlineCount(item);
    if (i < inline_count) return InlineFeature(item, i);
    i -= inline_count;
    for (const FeatureBlock *block = Overflow(item); block != nullptr; block = block->next) {
        if (i < block->used) return block->slots[i];
        i -= block->used;
    }
    return FeatureSlot{nullptr, nullptr};
}

namespace {

// SetInlineCopy's general path: any length, a new chunk when the current
// one is full, or NUV_ERR_FAIL (nothing changed) when out of memory.
[[gnu::noinline]] int SetInlineCopyAnyway(NuvItem *item, size_t i, KeyId id, const char16_t *value) {
    const char16_t *copy = CopyValueToArena(&item->tree->arena, value);
    if (copy == nullptr) return NUV_ERR_FAIL;
    StoreInlinePointer(item, i, copy);
    item->inline_keys[i] = id;
    return NUV_OK;
}

}  // namespace

// Nearly every copy is a short name that fits in the current chunk: that
// path makes no call, so it saves no registers; any other copy goes the
// general way, by a tail call.
template <size_t kKnownUnits>
[[gnu::noinline]] int SetInlineCopy(NuvItem *item, size_t i, KeyId id, const char16_t *value) {
    const size_t bytes = (LengthFrom(value, kKnownUnits) + 1) * sizeof(char16_t);
    Arena *arena = &item->tree->arena;
    void *space = nullptr;
    if (bytes > kShortSpanBytes || !TakeIfFits(arena, bytes, &space)) return SetInlineCopyAnyway(item, i, id, value);
    auto *copy = static_cast<unsigned char *>(space);
    constexpr size_t kLeastBytes = (kKnownUnits + 1) * sizeof(char16_t);
    CopyShortSpanOfAtLeast<kLeastBytes>(copy, reinterpret_cast<const unsigned char *>(value), bytes);
    StoreInlinePointer(item, i, reinterpret_cast<const char16_t *>(copy));
    item->inline_keys[i] = id;
    return NUV_OK;
}

template int SetInlineCopy<0>(NuvItem *item, size_t i, KeyId id, const char16_t *value);
template int SetInlineCopy<kSlotUnits>(NuvItem *item, size_t i, KeyId id, const char16_t *value);

[[gnu::noinline]] int SetCommonInBlocks(NuvItem *item, KeyId id, const char16_t *value) {
    return StoreResult(SetInBlocks(item, KeyQuery{kCommonKeys[id], id}, nullptr, value));
}

[[gnu::noinline]] int SetTagElsewhere(NuvItem *item, TagId tag, const char16_t *value) {
    const size_t slot = InlineSlotFor(item, kTagKeyId);
    int result = NUV_OK;
    if (slot == kInlineFeatures) {
        const char16_t *tag_name = IsInterned(tag) ? TagNameOf(tag) : nullptr;
        result = StoreResult(SetInBlocks(item, KeyQuery{kTagKey, kTagKeyId}, tag_name, value));
    } else {
        result = SetInline(item, slot, kTagKeyId, value);
    }
    if (result == NUV_OK) NoteTag(item, tag);
    return result;
}

[[gnu::noinline]] int SetOtherFeature(NuvItem *item, const char *key, const char16_t *value) {
    return StoreResult(SetInBlocks(item, KeyQuery{key, kOtherKeyId}, nullptr, value));
}

}  // namespace nuv
