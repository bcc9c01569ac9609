// SPDX-License-Identifier: Apache-2.0
// The item_* feature calls: null-safe wrappers over the feature storage. An
// item that gets "xml:lang" for the first time becomes its own language
// holder.
#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_lang_holder.h"

extern "C" const char16_t *item_feat_wstring(Item item, const char *key) {
    if (item == nullptr || key == nullptr) return nullptr;
    return nuv::FeatureValue(item, nuv::MakeReadQuery(key));
}

namespace {

// Whether a feature outside the inline slots has the key, out of line: the
// presence test of an inline feature then makes no call, so it keeps no
// frame.
[[gnu::noinline]] int PresentInBlocks(const NuvItem *item, nuv::KeyQuery key) {
    return nuv::OverflowValue(item, key) != nullptr ? 1 : 0;
}

int PresentBeyondSlots(const NuvItem *item, nuv::KeyQuery key) {
    return (item->packed_values & nuv::kSpilledBit) != 0 ? PresentInBlocks(item, key) : 0;
}

// Whether inline slot I on, or else the blocks, hold the common key. An
// inline feature's value is never null, so its key alone answers.
template <size_t I>
[[gnu::always_inline]] inline int PresentFromSlot(const NuvItem *item, nuv::KeyQuery key) {
    if constexpr (I == nuv::kInlineFeatures) {
        return PresentBeyondSlots(item, key);
    } else {
        if (item->inline_keys[I] == key.id) return 1;
        return PresentFromSlot<I + 1>(item, key);
    }
}

// The answer of FeatureValue(item, key) != nullptr, found the same way.
int FeaturePresent(const NuvItem *item, nuv::KeyQuery key) {
    if (key.id == nuv::kTagKeyId && item->tag_id != nuv::kOtherTagId) return item->tag_id != nuv::kNoTagId ? 1 : 0;
    if (key.id == nuv::kOtherKeyId) return PresentBeyondSlots(item, key);
    return PresentFromSlot<0>(item, key);
}

}  // namespace

extern "C" int item_feat_present(Item item, const char *key) {
    if (item == nullptr || key == nullptr) return 0;
    return FeaturePresent(item, nuv::MakeReadQuery(key));
}

namespace {

// "xml:lang" also makes the item a language holder the first time it is set.
[[gnu::noinline]] int SetLangFeature(NuvItem *item, const char16_t *value) {
    const bool gains_lang = !nuv::HoldsLang(item);
    const int result = nuv::SetCommonFeature(item, nuv::kLangKeyId, value);
    if (result == NUV_OK && gains_lang) nuv::NoteLangGained(item);
    return result;
}

}  // namespace

// A null value is refused on every path before it is read; the "tag" path
// tests it only after the address test for the library's constants.
extern "C" int item_set_wstring(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr) return NUV_ERR_FAIL;
    const nuv::KeyId id = nuv::KeyIdOf(key);
    if (id == nuv::kTagKeyId) return nuv::SetTagFeature(item, value);
    if (value == nullptr) return NUV_ERR_FAIL;
    switch (id) {
        case nuv::kLangKeyId:
            return SetLangFeature(item, value);
        case nuv::kOtherKeyId:
            return nuv::SetOtherFeature(item, key, value);
        default:
            return nuv::SetCommonFeature(item, id, value);
    }
}

extern "C" size_t item_feat_count(Item item) { return item != nullptr ? nuv::FeatureCount(item) : 0; }

extern "C" const char *item_feat_key(Item item, size_t i) {
    if (item == nullptr) return nullptr;
    return nuv::FeatureAt(item, i).key;
}

extern "C" const char16_t *item_feat_value(Item item, size_t i) {
    if (item == nullptr) return nullptr;
    return nuv::FeatureAt(item, i).value;
}
