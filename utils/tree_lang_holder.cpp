// SPDX-License-Identifier: Apache-2.0
// The cached language holders. An entry is the pair (lang_holder,
// lang_epoch); the holder is stored before the epoch (release) and read after
// it (acquire), so whoever sees a current epoch sees the holder that goes
// with it.
#include "tree_lang_holder.h"

#include <atomic>
#include <limits>

#include "tree_record.h"
#include "tree_walk.h"

namespace nuv {

namespace {

constexpr LangEpoch kLastEpoch = std::numeric_limits<LangEpoch>::max();

std::atomic_ref<LangEpoch> EpochOf(NuvItem *item) { return std::atomic_ref<LangEpoch>(item->lang_epoch); }

std::atomic_ref<NuvItem *> HolderOf(NuvItem *item) { return std::atomic_ref<NuvItem *>(item->lang_holder); }

void StoreEntry(NuvItem *item, NuvItem *holder, LangEpoch epoch) {
    HolderOf(item).store(holder, std::memory_order_relaxed);
    EpochOf(item).store(epoch, std::memory_order_release);
}

bool IsCurrent(NuvItem *item, LangEpoch now) { return EpochOf(item).load(std::memory_order_acquire) == now; }

// Recomputes every entry of the tree for the current epoch in one preorder
// pass (a parent's entry is right before its daughters are met).
void RefreshWholeTree(Tree *tree) {
    NuvItem *root = tree->root;
    for (NuvItem *item = root; item != nullptr; item = NextInScope(item, root)) {
        NuvItem *holder = nullptr;
        if (HoldsLang(item))
            holder = item;
        else if (item->parent != nullptr)
            holder = HolderOf(item->parent).load(std::memory_order_relaxed);
        StoreEntry(item, holder, tree->lang_epoch);
    }
}

// Makes every entry stale but those of items with the key. When the epoch
// runs out it starts again, and then no old entry may look current: all are
// recomputed at once (once per 65,536 bumps).
void BumpEpoch(Tree *tree) {
    if (tree->lang_epoch != kLastEpoch) {
        ++tree->lang_epoch;
        return;
    }
    tree->lang_epoch = 0;
    RefreshWholeTree(tree);
}

}  // namespace

void StartLangHolder(NuvItem *root) { StoreEntry(root, nullptr, root->tree->lang_epoch); }

bool HoldsLang(NuvItem *item) { return HolderOf(item).load(std::memory_order_relaxed) == item; }

void NoteLangGained(NuvItem *item) {
    Tree *tree = item->tree;
    // The item is its own holder before any bump, so that a whole-tree
    // refresh already counts it.
    StoreEntry(item, item, tree->lang_epoch);
    if (item->first_daughter == nullptr) return;  // no entry below can name a holder above it
    BumpEpoch(tree);
    StoreEntry(item, item, tree->lang_epoch);
}

[[gnu::noinline]] NuvItem *FindLangHolderByClimbing(NuvItem *item) {
    const LangEpoch now = item->tree->lang_epoch;
    NuvItem *stop = item;
    NuvItem *holder = nullptr;
    for (; stop != nullptr; stop = stop->parent) {
        if (IsCurrent(stop, now)) {
            holder = HolderOf(stop).load(std::memory_order_relaxed);
            break;
        }
        if (HoldsLang(stop)) {
            holder = stop;
            break;
        }
    }
    for (NuvItem *at = item; at != stop; at = at->parent) StoreEntry(at, holder, now);
    return holder;
}

}  // namespace nuv
