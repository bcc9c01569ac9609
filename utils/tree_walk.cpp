// Walks in document order (preorder) within a scope's subtree. The links are
// read live, so daughters added during a walk are met where they stand. A
// whole forward walk is O(n); a backward walk takes each step down to a
// deepest last descendant once, so it is O(n) as well.
#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_item.h"
#include "tree_keys.h"
#include "tree_tags.h"

namespace {

// Items of one tree only: a scope from another tree ends the walk at once.
bool SameTree(const NuvItem *item, const NuvItem *scope) { return item->arena == scope->arena; }

NuvItem *NextInScope(NuvItem *item, const NuvItem *scope) {
    if (item->first_daughter != nullptr) return item->first_daughter;
    for (NuvItem *climb = item; climb != nullptr && climb != scope; climb = climb->parent)
        if (climb->next != nullptr) return climb->next;
    return nullptr;
}

NuvItem *DeepestLastDescendant(NuvItem *item) {
    while (item->last_daughter != nullptr) item = item->last_daughter;
    return item;
}

NuvItem *PrevInScope(NuvItem *item, const NuvItem *scope) {
    if (item == scope) return nullptr;
    if (item->prev != nullptr) return DeepestLastDescendant(item->prev);
    return item->parent != scope ? item->parent : nullptr;
}

// Whether an item's "tag" equals the tag a walk looks for. One of the seven
// names is matched by id alone; other text only by an item whose tag is not
// interned either, and then as text.
class TagMatcher {
  public:
    explicit TagMatcher(const char16_t *tag) : tag_(tag), id_(nuv::TagIdOf(tag)) {}

    bool Matches(const NuvItem *item) const {
        if (item->tag_id != id_) return false;
        return nuv::IsInterned(id_) || nuv_wcscmp(nuv::FeatureValue(item, kTagQuery), tag_) == 0;
    }

  private:
    static constexpr nuv::KeyQuery kTagQuery{nuv::kTagKeyId, nuv::kTagKey};
    const char16_t *tag_;
    nuv::TagId id_;
};

template <typename Step>
Item WalkToTag(Item item, Item scope, const char16_t *tag, Step step) {
    if (item == nullptr || scope == nullptr || tag == nullptr || !SameTree(item, scope)) return nullptr;
    TagMatcher matcher(tag);
    for (NuvItem *at = step(item, scope); at != nullptr; at = step(at, scope))
        if (matcher.Matches(at)) return at;
    return nullptr;
}

}  // namespace

extern "C" Item utt_walk_next(Item item, Item scope, int /*flag*/) {
    if (item == nullptr || scope == nullptr || !SameTree(item, scope)) return nullptr;
    return NextInScope(item, scope);
}

extern "C" Item utt_walk_prev(Item item, Item scope, int /*flag*/) {
    if (item == nullptr || scope == nullptr || !SameTree(item, scope)) return nullptr;
    return PrevInScope(item, scope);
}

extern "C" Item utt_walk_next_tag(Item item, Item scope, int /*flag*/, const char16_t *tag) {
    return WalkToTag(item, scope, tag, NextInScope);
}

extern "C" Item utt_walk_prev_tag(Item item, Item scope, int /*flag*/, const char16_t *tag) {
    return WalkToTag(item, scope, tag, PrevInScope);
}
