// Inherited features: an item's own value of a key, or else that of its
// nearest ancestor that has the key ("xml:lang" is set on the root or on a
// few items and holds for everything under them). "xml:lang" is answered from
// the item's cached language holder; other keys climb.
#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_lang_holder.h"

namespace {

const char16_t *NearestValue(const NuvItem *item, nuv::KeyQuery query) {
    for (const NuvItem *holder = item; holder != nullptr; holder = holder->parent)
        if (const char16_t *own = nuv::FeatureValue(holder, query)) return own;
    return nullptr;
}

}  // namespace

extern "C" int IsHasInheritAtt(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr || value == nullptr) return 0;
    nuv::KeyQuery query = nuv::MakeKeyQuery(key);
    const char16_t *found = nullptr;
    if (query.id == nuv::kLangKeyId) {
        if (const NuvItem *holder = nuv::FindLangHolder(item)) found = nuv::FeatureValue(holder, query);
    } else {
        found = NearestValue(item, query);
    }
    return found != nullptr && nuv_wcscmp(found, value) == 0 ? 1 : 0;
}
