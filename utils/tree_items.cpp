// SPDX-License-Identifier: Apache-2.0
// Making, linking and releasing the items of an utterance tree. A tree's
// items all live in the arena of its tree record; adding a daughter is O(1)
// through the ring of prev links, whose first daughter points at the last.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "nuv_utils.h"
#include "tree_arena.h"
#include "tree_item.h"
#include "tree_lang_holder.h"
#include "tree_record.h"

namespace {

// A new item's bytes from tag_id through lang_epoch: no tag, every inline
// slot free, nothing packed or spilled, no subtree bits (all zero bytes),
// and the epoch. The fields sit side by side in one word, which is written
// in one store instead of one per field.
constexpr size_t kHeadStart = offsetof(NuvItem, tag_id);
constexpr size_t kHeadBytes = offsetof(NuvItem, prev) - kHeadStart;
constexpr size_t kEpochPlace = offsetof(NuvItem, lang_epoch) - kHeadStart;
static_assert(kHeadBytes == sizeof(uint64_t) && kEpochPlace + sizeof(nuv::LangEpoch) == kHeadBytes,
              "tag id, inline keys, packed bits and epoch fill one word, the epoch last");
static_assert(nuv::kNoTagId == 0 && nuv::kOtherKeyId == 0, "a featureless head is zero but for the epoch");

constexpr unsigned EpochShift() {
    const size_t place =
        std::endian::native == std::endian::little ? kEpochPlace : kHeadBytes - sizeof(nuv::LangEpoch) - kEpochPlace;
    return static_cast<unsigned>(place * 8);
}

void WriteFeaturelessHead(NuvItem *item, nuv::LangEpoch epoch) {
    const uint64_t head = uint64_t{epoch} << EpochShift();
    std::memcpy(reinterpret_cast<unsigned char *>(item) + kHeadStart, &head, sizeof head);
}

// Makes, in space, a new item of the tree without features, under parent
// (null for a root) but not yet linked into its daughters, with the language
// entry given and prev as the link will have it. The fields are written one
// by one, each once: value-initialising the record compiles to a rep stos,
// whose start-up cost was the largest part of making an item. The value
// slots are left as they come: a slot is read only once its key is set, and
// setting the key writes the slot whole. No other thread can see the item
// before it is linked, so the entry needs no atomic stores here.
NuvItem *MakeItem(void *space, nuv::Tree *tree, NuvItem *parent, nuv::LangEntry lang, NuvItem *prev) {
    auto *item = static_cast<NuvItem *>(space);
    item->first_daughter = nullptr;
    item->next = nullptr;
    item->parent = parent;
    WriteFeaturelessHead(item, lang.epoch);
    item->prev = prev;
    item->tree = tree;
    item->lang_holder = lang.holder;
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

// A new daughter of parent in space, after its existing daughters. The
// daughter is made with the prev link it ends with: the old last daughter,
// or itself when it is the first (the prev links form a ring).
// tree is parent's, passed as already loaded: the arena's cursor was stored
// since, and the compiler cannot tell that store did not change the parent.
[[gnu::always_inline]] inline NuvItem *AddDaughterIn(void *space, nuv::Tree *tree, NuvItem *parent) {
    const nuv::LangEntry lang = nuv::InheritedLangEntry(tree, parent);
    NuvItem *first = parent->first_daughter;
    if (first == nullptr) {
        NuvItem *daughter = MakeItem(space, tree, parent, lang, static_cast<NuvItem *>(space));
        parent->first_daughter = daughter;
        return daughter;
    }
    NuvItem *last = first->prev;
    NuvItem *daughter = MakeItem(space, tree, parent, lang, last);
    last->next = daughter;
    first->prev = daughter;
    return daughter;
}

// A new daughter whose record starts a new chunk: out of line, so that the
// common path keeps nothing across a call.
[[gnu::noinline]] NuvItem *AddDaughterInNewChunk(NuvItem *parent) {
    void *space = nuv::ArenaAllocateInNewChunk(&parent->tree->arena, sizeof(NuvItem), alignof(NuvItem));
    return space != nullptr ? AddDaughterIn(space, parent->tree, parent) : nullptr;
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
    NuvItem *root = MakeItem(space, tree, nullptr, nuv::LangEntry{nullptr, 0}, nullptr);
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
    nuv::Tree *tree = parent->tree;
    void *space = nullptr;
    if (!nuv::TakeIfFits(&tree->arena, sizeof(NuvItem), &space)) return AddDaughterInNewChunk(parent);
    return AddDaughterIn(space, tree, parent);
}
