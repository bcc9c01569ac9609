// The item_* feature calls: null-safe wrappers over the feature storage. An
// item that gets "xml:lang" for the first time becomes its own language
// holder.
#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_lang_holder.h"

extern "C" const char16_t *item_feat_wstring(Item item, const char *key) {
    if (item == nullptr || key == nullptr) return nullptr;
    return nuv::FeatureValue(item, nuv::MakeKeyQuery(key));
}

extern "C" int item_feat_present(Item item, const char *key) {
    return item_feat_wstring(item, key) != nullptr ? 1 : 0;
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

extern "C" int item_set_wstring(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr || value == nullptr) return NUV_ERR_FAIL;
    switch (const nuv::KeyId id = nuv::KeyIdOf(key)) {
        case nuv::kTagKeyId: return nuv::SetTagFeature(item, value);
        case nuv::kLangKeyId: return SetLangFeature(item, value);
        case nuv::kOtherKeyId: return nuv::SetOtherFeature(item, key, value);
        default: return nuv::SetCommonFeature(item, id, value);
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
