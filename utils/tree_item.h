// The item of an utterance tree: links to its family, the arena of its tree,
// and its features in the order first set. The first few features with common
// keys sit inline as key id and value; from the first feature that does not
// fit there (an uncommon key, or the inline slots full) on, features go to
// chained arena blocks with full key pointers. The "tag" is also kept as an
// id, so that tag tests need no lookup.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nuv_utils.h"
#include "tree_arena.h"
#include "tree_keys.h"
#include "tree_tags.h"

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
// cache line of each item.
struct NuvItem {
    NuvItem *first_daughter;
    NuvItem *next;
    NuvItem *parent;
    nuv::TagId tag_id;
    // Inline features: key ids (kOtherKeyId marks a free slot; the used slots
    // come first) and, below, their values (tag-name constants or arena copies).
    nuv::KeyId inline_keys[nuv::kInlineFeatures];
    NuvItem *last_daughter;
    NuvItem *prev;
    nuv::Arena *arena;            // of the whole tree, held by its root
    nuv::FeatureBlock *overflow;  // features after the inline ones, in order
    const char16_t *inline_values[nuv::kInlineFeatures];
};
