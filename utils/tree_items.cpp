// Making, linking and releasing the items of an utterance tree. A tree's
// items all live in the arena of its tree record; adding a daughter is O(1)
// through the ring of prev links, whose first daughter points at the last.
#include <cstring>
#include <new>

#include "nuv_utils.h"
#include "tree_arena.h"
#include "tree_item.h"
#include "tree_lang_holder.h"
#include "tree_record.h"

namespace {

// A new unlinked item of the tree without features, or null when out of
// memory. The fields are written one by one: value-initialising the record
// compiles to a rep stos, whose start-up cost was the largest part of making
// an item.
NuvItem *NewItem(nuv::Tree *tree) {
    void *space = nuv::ArenaAllocate(tree->arena, sizeof(NuvItem), alignof(NuvItem));
    if (space == nullptr) return nullptr;
    auto *item = static_cast<NuvItem *>(space);
    item->first_daughter = nullptr;
    item->next = nullptr;
    item->parent = nullptr;
    item->tag_id = nuv::kNoTagId;
    for (nuv::KeyId &key : item->inline_keys) key = nuv::kOtherKeyId;
    item->packed_values = 0;
    item->lang_epoch = 0;
    item->prev = nullptr;
    item->tree = tree;
    item->lang_holder = nullptr;
    std::memset(item->inline_values, 0, sizeof item->inline_values);
    return item;
}

// The record of a new tree, placed in the tree's own arena; null when out of
// memory.
nuv::Tree *NewTree(nuv::Arena *arena) {
    void *space = nuv::ArenaAllocate(arena, sizeof(nuv::Tree), alignof(nuv::Tree));
    if (space == nullptr) return nullptr;
    return new (space) nuv::Tree{arena, nullptr, 0};
}

void AppendDaughter(NuvItem *parent, NuvItem *daughter) {
    daughter->parent = parent;
    NuvItem *first = parent->first_daughter;
    if (first == nullptr) {
        parent->first_daughter = daughter;
        daughter->prev = daughter;
        return;
    }
    NuvItem *last = first->prev;
    last->next = daughter;
    daughter->prev = last;
    first->prev = daughter;
}

}  // namespace

extern "C" Item utt_create(void) {
    nuv::Arena *arena = nuv::ArenaCreate();
    if (arena == nullptr) return nullptr;
    nuv::Tree *tree = NewTree(arena);
    NuvItem *root = tree != nullptr ? NewItem(tree) : nullptr;
    if (root == nullptr) {
        nuv::ArenaDestroy(arena);
        return nullptr;
    }
    tree->root = root;
    nuv::StartLangHolder(root);
    return root;
}

// Only a root releases its tree: any other item is left alone, since freeing
// the arena through it would pull the tree from under its root's owner.
extern "C" void utt_free(Item root) {
    if (root == nullptr || root->parent != nullptr) return;
    nuv::ArenaDestroy(root->tree->arena);  // the record goes with its arena
}

extern "C" Item item_daughter(Item item) { return item != nullptr ? item->first_daughter : nullptr; }

extern "C" Item item_last_daughter(Item item) { return item != nullptr ? nuv::LastDaughter(item) : nullptr; }

extern "C" Item item_next(Item item) { return item != nullptr ? item->next : nullptr; }

extern "C" Item item_prev(Item item) { return item != nullptr ? nuv::PreviousSibling(item) : nullptr; }

extern "C" Item item_parent(Item item) { return item != nullptr ? item->parent : nullptr; }

extern "C" Item item_add_daughter(Item parent, Item /*reserved*/) {
    if (parent == nullptr) return nullptr;
    NuvItem *daughter = NewItem(parent->tree);
    if (daughter == nullptr) return nullptr;
    AppendDaughter(parent, daughter);
    nuv::InheritLangHolder(daughter, parent);
    return daughter;
}
