// Making, linking and releasing the items of an utterance tree. A tree's
// items all live in the arena held by its root; adding a daughter is O(1)
// through the parent's last-daughter link.
#include <new>

#include "nuv_utils.h"
#include "tree_arena.h"
#include "tree_item.h"

namespace {

// A new unlinked item of the arena's tree, or null when out of memory.
NuvItem *NewItem(nuv::Arena *arena) {
    void *space = nuv::ArenaAllocate(arena, sizeof(NuvItem), alignof(NuvItem));
    if (space == nullptr) return nullptr;
    auto *item = new (space) NuvItem{};
    item->arena = arena;
    return item;
}

void AppendDaughter(NuvItem *parent, NuvItem *daughter) {
    daughter->parent = parent;
    daughter->prev = parent->last_daughter;
    if (parent->last_daughter != nullptr) parent->last_daughter->next = daughter;
    else parent->first_daughter = daughter;
    parent->last_daughter = daughter;
}

}  // namespace

extern "C" Item utt_create(void) {
    nuv::Arena *arena = nuv::ArenaCreate();
    if (arena == nullptr) return nullptr;
    NuvItem *root = NewItem(arena);
    if (root == nullptr) nuv::ArenaDestroy(arena);
    return root;
}

// Only a root releases its tree: any other item is left alone, since freeing
// the arena through it would pull the tree from under its root's owner.
extern "C" void utt_free(Item root) {
    if (root == nullptr || root->parent != nullptr) return;
    nuv::ArenaDestroy(root->arena);
}

extern "C" Item item_daughter(Item item) { return item != nullptr ? item->first_daughter : nullptr; }

extern "C" Item item_last_daughter(Item item) { return item != nullptr ? item->last_daughter : nullptr; }

extern "C" Item item_next(Item item) { return item != nullptr ? item->next : nullptr; }

extern "C" Item item_prev(Item item) { return item != nullptr ? item->prev : nullptr; }

extern "C" Item item_parent(Item item) { return item != nullptr ? item->parent : nullptr; }

extern "C" Item item_add_daughter(Item parent, Item /*reserved*/) {
    if (parent == nullptr) return nullptr;
    NuvItem *daughter = NewItem(parent->arena);
    if (daughter != nullptr) AppendDaughter(parent, daughter);
    return daughter;
}
