// Feature storage. Inline slots take features with common keys as long as no
// feature has gone to the blocks yet; after that every feature goes to the
// blocks, so position in the item is the order first set. Features are never
// removed, and replacing a value keeps the feature's place. Replaced values
// are abandoned in the arena and go with the tree; short values in inline
// slots and common values take no arena space.
#include "tree_features.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "tree_record.h"
#include "tree_subtree_tags.h"

namespace nuv {

namespace {

bool KeyMatches(const FeatureSlot &slot, const KeyQuery &key) {
    if (key.id != kOtherKeyId) return slot.key == kCommonKeys[key.id];
    return std::strcmp(slot.key, key.text) == 0;
}

size_t InlineCount(const NuvItem *item) {
    size_t n = 0;
    while (n < kInlineFeatures && item->inline_keys[n] != kOtherKeyId) ++n;
    return n;
}

// The inline slot for a feature with that key, found in one scan: the slot
// that holds it, else the free slot a new common-key feature takes (the used
// slots come first, so a free slot means the key is in none after it; once
// features spill, new ones go to the blocks), else kInlineFeatures.
size_t InlineSlotFor(const NuvItem *item, const KeyQuery &key) {
    if (key.id == kOtherKeyId) return kInlineFeatures;
    for (size_t i = 0; i < kInlineFeatures; ++i) {
        const KeyId held = item->inline_keys[i];
        if (held == key.id) return i;
        if (held == kOtherKeyId) return Overflow(item) == nullptr ? i : kInlineFeatures;
    }
    return kInlineFeatures;
}

// Where the value of the item's feature with that key is kept in the blocks,
// or null.
const char16_t **OverflowPlace(NuvItem *item, const KeyQuery &key) {
    for (FeatureBlock *block = Overflow(item); block != nullptr; block = block->next)
        for (uint32_t i = 0; i < block->used; ++i)
            if (KeyMatches(block->slots[i], key)) return &block->slots[i].value;
    return nullptr;
}

// Copies and blocks are the rarer paths of setting a feature: kept out of
// line, they leave the common one (an inline slot, a packed or constant
// value) fewer registers to save.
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

size_t WideLength(const char16_t *text) {
    size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// Hangs the first block from the block slot; the feature there, if any,
// becomes the block's first.
void StartBlocks(NuvItem *item, FeatureBlock *block) {
    if (item->inline_keys[kBlockSlot] != kOtherKeyId) {
        block->slots[0] = FeatureSlot{kCommonKeys[item->inline_keys[kBlockSlot]], InlineValue(item, kBlockSlot)};
        block->used = 1;
        item->inline_keys[kBlockSlot] = kOtherKeyId;
    }
    std::memcpy(item->inline_values[kBlockSlot], &block, sizeof block);
    item->packed_values = static_cast<uint8_t>(item->packed_values | kSpilledBit);
}

// The block with room for one more feature, chaining a new one when the last
// is full. Null when that block cannot be made (nothing is changed then).
FeatureBlock *BlockWithRoom(NuvItem *item) {
    FeatureBlock *last = Overflow(item);
    while (last != nullptr && last->next != nullptr) last = last->next;
    if (last != nullptr && last->used < kBlockFeatures) return last;
    void *space = ArenaAllocate(item->tree->arena, sizeof(FeatureBlock), alignof(FeatureBlock));
    if (space == nullptr) return nullptr;
    auto *block = new (space) FeatureBlock{};
    if (last != nullptr) last->next = block;
    else StartBlocks(item, block);
    return block;
}

bool AppendToBlocks(NuvItem *item, const KeyQuery &key, const char16_t *value) {
    const char *stored_key = kCommonKeys[key.id];
    if (key.id == kOtherKeyId) stored_key = CopyToArena(item->tree->arena, key.text, std::strlen(key.text));
    if (stored_key == nullptr) return false;
    FeatureBlock *block = BlockWithRoom(item);
    if (block == nullptr) return false;
    block->slots[block->used++] = FeatureSlot{stored_key, value};
    return true;
}

void StoreInlinePointer(NuvItem *item, size_t i, const char16_t *value) {
    std::memcpy(item->inline_values[i], &value, sizeof value);
    item->packed_values = static_cast<uint8_t>(item->packed_values & ~(1U << i));
}

// Packs a value of at most kPackedUnits units into slot i; value may be the
// slot's own text.
// The units are read before any is written, unit by unit: a copy through a
// small stack buffer read back whole stalls on store forwarding.
void StoreInlineText(NuvItem *item, size_t i, const char16_t *value, size_t length) {
    char16_t units[kSlotUnits];
    for (size_t u = 0; u < kSlotUnits; ++u) units[u] = u < length ? value[u] : u'\0';
    for (size_t u = 0; u < kSlotUnits; ++u) item->inline_values[i][u] = units[u];
    item->packed_values = static_cast<uint8_t>(item->packed_values | (1U << i));
}

// Stores value in inline slot i (a new slot gets the key id too): an
// interned tag or a common value as its constant, a short value packed, any
// other as an arena copy. False (nothing changed) when out of memory.
bool SetInline(NuvItem *item, size_t i, KeyId id, const char16_t *tag_name, const char16_t *value) {
    const size_t length = PackedLength(value);
    const char16_t *constant = tag_name;
    if (constant == nullptr && (length > kPackedUnits || !MayPack(i))) constant = CommonValueOf(value);
    if (constant != nullptr) {
        StoreInlinePointer(item, i, constant);
    } else if (length <= kPackedUnits && MayPack(i)) {
        StoreInlineText(item, i, value, length);
    } else {
        const char16_t *copy = CopyToArena(item->tree->arena, value, length + WideLength(value + length));
        if (copy == nullptr) return false;
        StoreInlinePointer(item, i, copy);
    }
    item->inline_keys[i] = id;
    return true;
}

// Stores value in the blocks, in place or after all features; false (nothing
// changed) when out of memory.
[[gnu::noinline]] bool SetInBlocks(NuvItem *item, const KeyQuery &key, const char16_t *tag_name,
                                   const char16_t *value) {
    const char16_t *constant = tag_name != nullptr ? tag_name : CommonValueOf(value);
    const char16_t *stored =
        constant != nullptr ? constant : CopyToArena(item->tree->arena, value, WideLength(value));
    if (stored == nullptr) return false;
    if (const char16_t **place = OverflowPlace(item, key)) {
        *place = stored;
        return true;
    }
    return AppendToBlocks(item, key, stored);
}

FeatureSlot InlineFeature(const NuvItem *item, size_t i) {
    return FeatureSlot{kCommonKeys[item->inline_keys[i]], InlineValue(item, i)};
}

}  // namespace

const char16_t *OverflowValue(const NuvItem *item, const KeyQuery &key) {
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

bool SetFeature(NuvItem *item, const KeyQuery &key, const char16_t *value) {
    TagId tag_id = key.id == kTagKeyId ? TagIdOf(value) : kNoTagId;
    const char16_t *tag_name = IsInterned(tag_id) ? TagNameOf(tag_id) : nullptr;
    const size_t slot = InlineSlotFor(item, key);
    bool stored = slot < kInlineFeatures ? SetInline(item, slot, key.id, tag_name, value)
                                         : SetInBlocks(item, key, tag_name, value);
    if (!stored) return false;
    if (key.id == kTagKeyId) {
        item->tag_id = tag_id;
        NoteSubtreeTag(item, tag_id);
    }
    return true;
}

}  // namespace nuv
