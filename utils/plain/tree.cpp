// SPDX-License-Identifier: Apache-2.0
// The utterance tree: items linked to their parent, siblings and daughters,
// each with its features in a list in the order first set, the first of them
// inside the item and every later one in a block of its own. A feature keeps
// its key and value as standard strings (a short one inside the string
// object itself) and never moves, so what is handed out stays put until that
// feature is set again or the tree is freed. The root keeps every item made
// under it and frees them all with itself.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "counted.h"
#include "nuv_utils.h"

namespace {

struct Feature {
    Feature *next = nullptr;
    plain::String<char> key;
    plain::String<char16_t> value;
};

}  // namespace

struct NuvItem {
    explicit NuvItem(NuvItem *tree_root) : root(tree_root == nullptr ? this : tree_root) {}
    NuvItem(const NuvItem &) = delete;
    NuvItem &operator=(const NuvItem &) = delete;
    ~NuvItem() {
        for (Feature *feature = first_feature.next; feature != nullptr;) {
            Feature *later = feature->next;
            plain::Delete(feature);
            feature = later;
        }
    }

    NuvItem *root;
    NuvItem *parent = nullptr;
    NuvItem *first_daughter = nullptr;
    NuvItem *last_daughter = nullptr;
    NuvItem *next = nullptr;
    NuvItem *prev = nullptr;
    std::size_t feature_count = 0;
    Feature first_feature;  // in use when feature_count > 0
    Feature *last_feature = &first_feature;
};

namespace {

// A root: the item and every item made under it, in the order made.
struct Tree : NuvItem {
    Tree() : NuvItem(nullptr) {}
    plain::Vector<NuvItem *> items_made;
};

Tree *TreeOf(Item item) { return static_cast<Tree *>(item->root); }

constexpr char kTagKey[] = "tag";

// Unit-by-unit equality of two zero-terminated texts.
template <typename Unit>
bool SameUnits(const Unit *a, const Unit *b) {
    for (; *a != 0 && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

Feature *FirstFeature(Item item) { return item->feature_count == 0 ? nullptr : &item->first_feature; }

Feature *FindFeature(Item item, const char *key) {
    for (Feature *feature = FirstFeature(item); feature != nullptr; feature = feature->next)
        if (SameUnits(feature->key.c_str(), key)) return feature;
    return nullptr;
}

// The i-th feature in the order first set, or null.
const Feature *FeatureAt(Item item, std::size_t i) {
    if (item == nullptr || i >= item->feature_count) return nullptr;
    const Feature *feature = &item->first_feature;
    for (; i > 0; --i) feature = feature->next;
    return feature;
}

// Adds a feature after the last; throws std::bad_alloc, the item unchanged.
void AddFeature(Item item, const char *key, plain::String<char16_t> &&value) {
    plain::String<char> key_copy(key);
    Feature *feature = item->feature_count == 0 ? &item->first_feature : plain::New<Feature>();
    feature->key = std::move(key_copy);
    feature->value = std::move(value);
    if (feature != &item->first_feature) item->last_feature->next = feature;
    item->last_feature = feature;
    ++item->feature_count;
}

bool SameText(const char16_t *a, const char16_t *b) { return a != nullptr && b != nullptr && SameUnits(a, b); }

// The value of the item's feature key, or null.
const char16_t *ValueOf(Item item, const char *key) {
    const Feature *feature = FindFeature(item, key);
    return feature == nullptr ? nullptr : feature->value.c_str();
}

bool HasTag(Item item, const char16_t *tag) { return SameText(ValueOf(item, kTagKey), tag); }

bool InOneTree(Item item, Item scope) { return item != nullptr && scope != nullptr && item->root == scope->root; }

// Preorder successor within scope's subtree, or null.
Item NextInScope(Item item, Item scope) {
    if (item->first_daughter != nullptr) return item->first_daughter;
    for (Item at = item; at != nullptr && at != scope; at = at->parent)
        if (at->next != nullptr) return at->next;
    return nullptr;
}

// Preorder predecessor within scope's subtree, or null.
Item PrevInScope(Item item, Item scope) {
    if (item == scope) return nullptr;
    if (Item at = item->prev) {
        while (at->last_daughter != nullptr) at = at->last_daughter;
        return at;
    }
    return item->parent == scope ? nullptr : item->parent;
}

}  // namespace

// ---- Tag names -------------------------------------------------------------

extern "C" const char16_t *TokenTagName(void) { return u"token"; }
extern "C" const char16_t *SubTagName(void) { return u"sub"; }
extern "C" const char16_t *PhonemeTagName(void) { return u"phoneme"; }
extern "C" const char16_t *BreakTagName(void) { return u"break"; }
extern "C" const char16_t *WordTagName(void) { return u"word"; }
extern "C" const char16_t *SyllableTagName(void) { return u"syllable"; }
extern "C" const char16_t *PhoneTagName(void) { return u"phone"; }

// ---- Items -----------------------------------------------------------------

extern "C" Item utt_create(void) {
    try {
        return plain::New<Tree>();
    } catch (...) {
        return nullptr;
    }
}

extern "C" void utt_free(Item root) {
    if (root == nullptr || root->root != root) return;
    Tree *tree = TreeOf(root);
    for (Item item : tree->items_made) plain::Delete(item);
    plain::Delete(tree);
}

extern "C" Item item_add_daughter(Item parent, Item /*reserved*/) {
    if (parent == nullptr) return nullptr;
    Tree *tree = TreeOf(parent);
    try {
        // Room first, so that the item, once made, is recorded without fail.
        if (tree->items_made.size() == tree->items_made.capacity())
            tree->items_made.reserve(std::max<size_t>(16, 2 * tree->items_made.capacity()));
        Item daughter = plain::New<NuvItem>(tree);
        tree->items_made.push_back(daughter);
        daughter->parent = parent;
        daughter->prev = parent->last_daughter;
        if (parent->last_daughter != nullptr)
            parent->last_daughter->next = daughter;
        else
            parent->first_daughter = daughter;
        parent->last_daughter = daughter;
        return daughter;
    } catch (...) {
        return nullptr;
    }
}

extern "C" Item item_daughter(Item item) { return item == nullptr ? nullptr : item->first_daughter; }
extern "C" Item item_last_daughter(Item item) { return item == nullptr ? nullptr : item->last_daughter; }
extern "C" Item item_next(Item item) { return item == nullptr ? nullptr : item->next; }
extern "C" Item item_prev(Item item) { return item == nullptr ? nullptr : item->prev; }
extern "C" Item item_parent(Item item) { return item == nullptr ? nullptr : item->parent; }

// ---- Walks -----------------------------------------------------------------

extern "C" Item utt_walk_next(Item item, Item scope, int /*flag*/) {
    return InOneTree(item, scope) ? NextInScope(item, scope) : nullptr;
}

extern "C" Item utt_walk_prev(Item item, Item scope, int /*flag*/) {
    return InOneTree(item, scope) ? PrevInScope(item, scope) : nullptr;
}

extern "C" Item utt_walk_next_tag(Item item, Item scope, int /*flag*/, const char16_t *tag) {
    if (tag == nullptr || !InOneTree(item, scope)) return nullptr;
    for (Item at = NextInScope(item, scope); at != nullptr; at = NextInScope(at, scope))
        if (HasTag(at, tag)) return at;
    return nullptr;
}

extern "C" Item utt_walk_prev_tag(Item item, Item scope, int /*flag*/, const char16_t *tag) {
    if (tag == nullptr || !InOneTree(item, scope)) return nullptr;
    for (Item at = PrevInScope(item, scope); at != nullptr; at = PrevInScope(at, scope))
        if (HasTag(at, tag)) return at;
    return nullptr;
}

// ---- Features --------------------------------------------------------------

extern "C" const char16_t *item_feat_wstring(Item item, const char *key) {
    return item == nullptr || key == nullptr ? nullptr : ValueOf(item, key);
}

extern "C" int item_feat_present(Item item, const char *key) { return item_feat_wstring(item, key) != nullptr; }

// The copies are made before anything changes, so a value read from the
// item's own feature can be set again, and a failure leaves the item as it was.
extern "C" int item_set_wstring(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr || value == nullptr) return NUV_ERR_FAIL;
    try {
        plain::String<char16_t> copy(value);
        if (Feature *known = FindFeature(item, key))
            known->value = std::move(copy);
        else
            AddFeature(item, key, std::move(copy));
        return NUV_OK;
    } catch (...) {
        return NUV_ERR_FAIL;
    }
}

extern "C" size_t item_feat_count(Item item) { return item == nullptr ? 0 : item->feature_count; }

extern "C" const char *item_feat_key(Item item, size_t i) {
    const Feature *feature = FeatureAt(item, i);
    return feature == nullptr ? nullptr : feature->key.c_str();
}

extern "C" const char16_t *item_feat_value(Item item, size_t i) {
    const Feature *feature = FeatureAt(item, i);
    return feature == nullptr ? nullptr : feature->value.c_str();
}

extern "C" int IsHasInheritAtt(Item item, const char *key, const char16_t *value) {
    if (key == nullptr) return 0;
    for (Item at = item; at != nullptr; at = at->parent)
        if (const char16_t *own = ValueOf(at, key)) return SameText(own, value) ? 1 : 0;
    return 0;
}
