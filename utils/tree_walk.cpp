// SPDX-License-Identifier: Apache-2.0
// Walks in document order (preorder) within a scope's subtree. The links are
// read live, so daughters added during a walk are met where they stand. A
// whole forward walk is O(n); a backward walk takes each step down to a
// deepest last descendant once, so it is O(n) as well. No step recurses:
// every climb and descent is a loop, so depth costs no stack.
#include "tree_walk.h"

#include <cstdint>
#include <optional>

#include "nuv_utils.h"
#include "tree_features.h"
#include "tree_item.h"
#include "tree_keys.h"
#include "tree_subtree_tags.h"
#include "tree_tags.h"

namespace nuv {

namespace {

// Items are carved from the arena in the order they are made, which is
// mostly document order, so a forward walk reads memory mostly forwards. It
// asks for the memory this far ahead of the item it stands on, so that on a
// tree larger than the caches the walk does not wait for every item in turn
// (about two dozen items ahead; a prefetch never faults, whatever the address).
constexpr size_t kWalkPrefetchBytes = 2048;

void PrefetchAhead(const NuvItem *item) {
    // The address is computed as a number: it may lie past the arena's end.
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(item) + kWalkPrefetchBytes));
}

}  // namespace

NuvItem *NextAfterSubtree(NuvItem *item, const NuvItem *scope) {
    for (NuvItem *climb = item; climb != nullptr && climb != scope; climb = climb->parent)
        if (climb->next != nullptr) return climb->next;
    return nullptr;
}

NuvItem *NextInScope(NuvItem *item, const NuvItem *scope) {
    PrefetchAhead(item);
    if (item->first_daughter != nullptr) return item->first_daughter;
    return NextAfterSubtree(item, scope);
}

}  // namespace nuv

namespace {

using nuv::NextInScope;

// Items of one tree only: a scope from another tree ends the walk at once.
bool SameTree(const NuvItem *item, const NuvItem *scope) { return item->tree == scope->tree; }

NuvItem *DeepestLastDescendant(NuvItem *item) {
    while (NuvItem *last = nuv::LastDaughter(item)) item = last;
    return item;
}

NuvItem *PrevInScope(NuvItem *item, const NuvItem *scope) {
    if (item == scope) return nullptr;
    if (NuvItem *sibling = nuv::PreviousSibling(item)) return DeepestLastDescendant(sibling);
    return item->parent != scope ? item->parent : nullptr;
}

// Whether an item's "tag" equals the tag a walk looks for. One of the seven
// names is matched by id alone; other text only by an item whose tag is not
// interned either, and then as text.
class TagMatcher {
  public:
    explicit TagMatcher(const char16_t *tag) : TagMatcher(tag, nuv::TagIdOf(tag)) {}

    // id is TagIdOf(tag), found already.
    TagMatcher(const char16_t *tag, nuv::TagId id) : tag_(tag), id_(id), subtree_bit_(nuv::SubtreeBitOf(id)) {}

    bool Matches(const NuvItem *item) const {
        if (item->tag_id != id_) return false;
        return nuv::IsInterned(id_) || nuv::SameWideText(nuv::FeatureValue(item, kTagQuery), tag_);
    }

    bool IsInterned() const { return nuv::IsInterned(id_); }

    // Whether the subtree bits follow the tag (see DescendantsMayHold).
    bool FollowsSubtrees() const { return subtree_bit_ != 0; }

    // For a tag the bits follow: false when no item under item can match.
    bool MayBeUnder(const NuvItem *item) const { return (item->packed_values & subtree_bit_) != 0; }

  private:
    static constexpr nuv::KeyQuery kTagQuery{nuv::kTagKey, nuv::kTagKeyId};
    const char16_t *tag_;
    nuv::TagId id_;
    uint8_t subtree_bit_;
};

Item WalkBackwardToTag(Item item, Item scope, const char16_t *tag) {
    if (item == nullptr || scope == nullptr || tag == nullptr || !SameTree(item, scope)) return nullptr;
    TagMatcher matcher(tag);
    for (NuvItem *at = PrevInScope(item, scope); at != nullptr; at = PrevInScope(at, scope))
        if (matcher.Matches(at)) return at;
    return nullptr;
}

// The next item in preorder, or, for a tag the subtree bits follow, the one
// after item's subtree when no item under item can match (item itself has
// been tested already, or is where the walk starts). Which of the two a walk
// takes is settled once per walk, so that a step tests no more than it needs.
template <bool kFollowsSubtrees>
NuvItem *StepForward(const TagMatcher &matcher, NuvItem *item, const NuvItem *scope) {
    if constexpr (kFollowsSubtrees) {
        if (!matcher.MayBeUnder(item)) return nuv::NextAfterSubtree(item, scope);
    }
    return NextInScope(item, scope);
}

// The forward walk passes over every subtree that holds no item of the tag
// (the item it starts from included) in one step.
template <bool kFollowsSubtrees>
[[gnu::always_inline]] inline Item WalkForward(const TagMatcher &matcher, Item item, Item scope) {
    for (NuvItem *at = StepForward<kFollowsSubtrees>(matcher, item, scope); at != nullptr;
         at = StepForward<kFollowsSubtrees>(matcher, at, scope))
        if (matcher.Matches(at)) return at;
    return nullptr;
}

// A walk for text that is none of the seven names compares text, a call:
// kept out of line, it leaves the walk for a name (nearly every walk) with
// no registers to save. The bits follow no such tag.
[[gnu::noinline]] Item WalkForwardToOtherTag(Item item, Item scope, const char16_t *tag) {
    return WalkForward<false>(TagMatcher(tag), item, scope);
}

// TagIdOf(tag) for a tag that is not null. The library's constants (nearly
// every walk passes one) are told by address, and none is null, so that
// path makes no null test.
std::optional<nuv::TagId> TagIdOfNonNull(const char16_t *tag) {
    if (const nuv::TagId by_address = nuv::TagIdByAddress(tag); by_address != nuv::kNoTagId) return by_address;
    if (tag == nullptr) return std::nullopt;
    return nuv::TagIdByText(tag);
}

Item WalkForwardToTag(Item item, Item scope, const char16_t *tag) {
    if (item == nullptr || scope == nullptr || !SameTree(item, scope)) return nullptr;
    const std::optional<nuv::TagId> id = TagIdOfNonNull(tag);
    if (!id) return nullptr;
    const TagMatcher matcher(tag, *id);
    if (!matcher.IsInterned()) return WalkForwardToOtherTag(item, scope, tag);
    if (matcher.FollowsSubtrees()) return WalkForward<true>(matcher, item, scope);
    return WalkForward<false>(matcher, item, scope);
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
    return WalkForwardToTag(item, scope, tag);
}

extern "C" Item utt_walk_prev_tag(Item item, Item scope, int /*flag*/, const char16_t *tag) {
    return WalkBackwardToTag(item, scope, tag);
}
