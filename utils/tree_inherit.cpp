// Inherited features: an item's own value of a key, or else that of its
// nearest ancestor that has the key ("xml:lang" is set on the root or on a
// few items and holds for everything under them).
#include "nuv_utils.h"
#include "tree_features.h"

extern "C" int IsHasInheritAtt(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr || value == nullptr) return 0;
    nuv::KeyQuery query = nuv::MakeKeyQuery(key);
    for (const NuvItem *holder = item; holder != nullptr; holder = holder->parent)
        if (const char16_t *own = nuv::FeatureValue(holder, query)) return nuv_wcscmp(own, value) == 0 ? 1 : 0;
    return 0;
}
