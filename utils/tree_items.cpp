// Making, linking and releasing the items of an utterance tree. A tree's
// items all live in the arena of its tree record; adding a daughter is O(1)
// through the ring of prev links, whose first daughter points at the last.
#include <cstddef>
#include <cstring>
#include <new>

#include "nuv_utils.h"
#include "tree_arena.h"
#include "tree_item.h"
#include "tree_lang_holder.h"
#include "tree_record.h"

namespace {

// Makes, in space, a new item of the tree without features, under parent
// (null for a root) but not yet linked into its daughters, with the language
// entry given. The fields are written one by one, each once: value-initialising the
// record compiles to a rep stos, whose start-up cost was the largest part of
// making an item. No other thread can see the item before it is linked, so
// the entry needs no atomic stores here.
NuvItem *MakeItem(void *space, nuv::Tree *tree, NuvItem *parent, nuv::LangEntry lang) {
    auto *item = static_cast<NuvItem *>(space);
    item->first_daughter = nullptr;
    item->next = nullptr;
    item->parent = parent;
    item->tag_id = nuv::kNoTagId;
    for (nuv::KeyId &key : item->inline_keys) key = nuv::kOtherKeyId;
    item->packed_values = 0;
    item->lang_epoch = lang.epoch;
    item->prev = nullptr;
    item->tree = tree;
    item->lang_holder = lang.holder;
    std::memset(item->inline_values, 0, sizeof item->inline_values);
    return item;
}

// The record of a new tree, at the start of its arena's first chunk; null
// when out of memory.
nuv::Tree *NewTree() {
    static_assert(alignof(nuv::Tree) <= alignof(std::max_align_t), "the record opens a chunk");
    const nuv::ArenaStart start = nuv::ArenaCreate(sizeof(nuv::Tree));
    if (start.record == nullptr) return nullptr;
    return new (start.record) nuv::Tree{start.state, nullptr, 0};
}

void AppendDaughter(NuvItem *parent, NuvItem *daughter) {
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

// A new daughter of parent in space, after its existing daughters.
[[gnu::always_inline]] inline NuvItem *AddDaughterIn(void *space, NuvItem *parent) {
    NuvItem *daughter = MakeItem(space, parent->tree, parent, nuv::InheritedLangEntry(parent));
    AppendDaughter(parent, daughter);
    return daughter;
}

// A new daughter whose record starts a new chunk: out of line, so that the
// common path keeps nothing across a call.
[[gnu::noinline]] NuvItem *AddDaughterInNewChunk(NuvItem *parent) {
    void *space = nuv::ArenaAllocateInNewChunk(&parent->tree->arena, sizeof(NuvItem), alignof(NuvItem));
    return space != nullptr ? AddDaughterIn(space, parent) : nullptr;
}

}  // namespace

extern "C" Item utt_create(void) {
    nuv::Tree *tree = NewTree();
    if (tree == nullptr) return nullptr;
    void *space = nuv::ArenaAllocate(&tree->arena, sizeof(NuvItem), alignof(NuvItem));
    if (space == nullptr) {
        nuv::ArenaDestroy(&tree->arena);
        return nullptr;
    }
    NuvItem *root = MakeItem(space, tree, nullptr, nuv::LangEntry{nullptr, 0});
    tree->root = root;
    nuv::StartLangHolder(root);
    return root;
}

// Only a root releases its tree: any other item is left alone, since freeing
// the arena through it would pull the tree from under its root's owner.
extern "C" void utt_free(Item root) {
    if (root == nullptr || root->parent != nullptr) return;
    nuv::ArenaDestroy(&root->tree->arena);  // the record goes with its arena
}

extern "C" Item item_daughter(Item item) { return item != nullptr ? item->first_daughter : nullptr; }

extern "C" Item item_last_daughter(Item item) { return item != nullptr ? nuv::LastDaughter(item) : nullptr; }

extern "C" Item item_next(Item item) { return item != nullptr ? item->next : nullptr; }

extern "C" Item item_prev(Item item) { return item != nullptr ? nuv::PreviousSibling(item) : nullptr; }

extern "C" Item item_parent(Item item) { return item != nullptr ? item->parent : nullptr; }

extern "C" Item item_add_daughter(Item parent, Item /*reserved*/) {
    if (parent == nullptr) return nullptr;
    nuv::Arena *arena = &parent->tree->arena;
    if (!nuv::FitsInCurrent(arena, sizeof(NuvItem))) return AddDaughterInNewChunk(parent);
    return AddDaughterIn(nuv::TakeFitting(arena, sizeof(NuvItem), 0), parent);
}
