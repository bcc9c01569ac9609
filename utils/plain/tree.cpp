// SPDX-License-Identifier: Apache-2.0
// The utterance tree: items linked to their parent, siblings and daughters,
// each with its features in a list in the order first set. Every value and
// key is a copy of its own, so what is handed out stays put until that
// feature is set again or the tree is freed. The root keeps every item made
// under it and frees them all with itself.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "counted.h"
#include "nuv_utils.h"

namespace {

// Key and value are copies in blocks of their own: moving them (when the
// feature list grows) keeps their units where they are.
struct Feature {
    plain::Text<char> key;
    plain::Text<char16_t> value;
};

}  // namespace

struct NuvItem {
    explicit NuvItem(NuvItem *tree_root) : root(tree_root == nullptr ? this : tree_root) {}

    NuvItem *root;
    NuvItem *parent = nullptr;
    NuvItem *first_daughter = nullptr;
    NuvItem *last_daughter = nullptr;
    NuvItem *next = nullptr;
    NuvItem *prev = nullptr;
    plain::Vector<Feature> features;
    plain::Vector<NuvItem *> items_made;  // on the root: every item made under it
};

namespace {

constexpr char kTagKey[] = "tag";

Feature *FindFeature(Item item, const char *key) {
    for (Feature &feature : item->features)
        if (std::strcmp(feature.key.data(), key) == 0) return &feature;
    return nullptr;
}

bool SameText(const char16_t *a, const char16_t *b) {
    return a != nullptr && b != nullptr && std::u16string_view(a) == std::u16string_view(b);
}

bool HasTag(Item item, const char16_t *tag) { return SameText(item_feat_wstring(item, kTagKey), tag); }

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
        return plain::New<NuvItem>(nullptr);
    } catch (...) {
        return nullptr;
    }
}

extern "C" void utt_free(Item root) {
    if (root == nullptr || root->root != root) return;
    for (Item item : root->items_made) plain::Delete(item);
    plain::Delete(root);
}

extern "C" Item item_add_daughter(Item parent, Item /*reserved*/) {
    if (parent == nullptr) return nullptr;
    Item root = parent->root;
    try {
        // Room first, so that the item, once made, is recorded without fail.
        if (root->items_made.size() == root->items_made.capacity())
            root->items_made.reserve(std::max<size_t>(16, 2 * root->items_made.capacity()));
        Item daughter = plain::New<NuvItem>(root);
        root->items_made.push_back(daughter);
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
    if (item == nullptr || key == nullptr) return nullptr;
    const Feature *feature = FindFeature(item, key);
    return feature == nullptr ? nullptr : feature->value.data();
}

extern "C" int item_feat_present(Item item, const char *key) { return item_feat_wstring(item, key) != nullptr; }

// The copies are made before anything changes, so a value read from the
// item's own feature can be set again, and a failure leaves the item as it was.
extern "C" int item_set_wstring(Item item, const char *key, const char16_t *value) {
    if (item == nullptr || key == nullptr || value == nullptr) return NUV_ERR_FAIL;
    try {
        plain::Text<char16_t> copy = plain::CopyOf(value);
        if (Feature *known = FindFeature(item, key)) {
            known->value = std::move(copy);
            return NUV_OK;
        }
        item->features.push_back(Feature{plain::CopyOf(key), std::move(copy)});
        return NUV_OK;
    } catch (...) {
        return NUV_ERR_FAIL;
    }
}

extern "C" size_t item_feat_count(Item item) { return item == nullptr ? 0 : item->features.size(); }

extern "C" const char *item_feat_key(Item item, size_t i) {
    return item == nullptr || i >= item->features.size() ? nullptr : item->features[i].key.data();
}

extern "C" const char16_t *item_feat_value(Item item, size_t i) {
    return item == nullptr || i >= item->features.size() ? nullptr : item->features[i].value.data();
}

extern "C" int IsHasInheritAtt(Item item, const char *key, const char16_t *value) {
    if (key == nullptr) return 0;
    for (Item at = item; at != nullptr; at = at->parent)
        if (const char16_t *own = item_feat_wstring(at, key)) return SameText(own, value) ? 1 : 0;
    return 0;
}
