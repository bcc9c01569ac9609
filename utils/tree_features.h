// Feature storage of an item: lookup by key, the i-th feature in the order
// first set, and setting a value.
#pragma once

#include <cstddef>

#include "tree_item.h"
#include "tree_keys.h"
#include "tree_tags.h"

namespace nuv {

// A key as looked up: its id when it is a common key, else kOtherKeyId and
// the text.
struct KeyQuery {
    KeyId id;
    const char *text;
};

inline KeyQuery MakeKeyQuery(const char *key) { return KeyQuery{KeyIdOf(key), key}; }

// The value of a feature outside the inline slots, or null.
const char16_t *OverflowValue(const NuvItem *item, const KeyQuery &key);

// The value of the item's feature with that key, or null. An interned tag
// (or its absence) is answered from the tag id alone.
inline const char16_t *FeatureValue(const NuvItem *item, const KeyQuery &key) {
    if (key.id == kTagKeyId && item->tag_id != kOtherTagId)
        return item->tag_id == kNoTagId ? nullptr : TagNameOf(item->tag_id);
    if (key.id != kOtherKeyId)
        for (size_t i = 0; i < kInlineFeatures; ++i)
            if (item->inline_keys[i] == key.id) return InlineValue(item, i);
    return (item->packed_values & kSpilledBit) != 0 ? OverflowValue(item, key) : nullptr;
}

// Number of features.
size_t FeatureCount(const NuvItem *item);

// The i-th feature in the order first set; both fields null past the end.
FeatureSlot FeatureAt(const NuvItem *item, size_t i);

// Stores value under key (packed, as a common constant, or as an arena copy); false (nothing changed) when out of memory.
bool SetFeature(NuvItem *item, const KeyQuery &key, const char16_t *value);

}  // namespace nuv
