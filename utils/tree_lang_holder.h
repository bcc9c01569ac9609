// SPDX-License-Identifier: Apache-2.0
// The language holder of an item: its nearest ancestor-or-self that has
// "xml:lang". Every item caches its holder together with the tree epoch at
// which the holder was known right, so the language test of a tree step needs
// no climb:
// - a new daughter takes its parent's entry;
// - an item that gains the key becomes its own holder (replacing a value
//   changes no holder); when it already has descendants, their entries may
//   name a holder above it, so the tree epoch is bumped and every entry but
//   those of items with the key goes stale;
// - a stale entry is recomputed by climbing to the nearest item whose entry
//   is current or that has the key, and the entries along the climb are
//   refreshed. Parents come before daughters in a walk, so even right after
//   a bump a walk climbs one step per item.
// Lookups refresh entries; those stores are atomic, so concurrent readers of
// one tree stay safe. Changing a tree still excludes reading it meanwhile.
#pragma once

#include <atomic>

#include "tree_item.h"
#include "tree_record.h"

namespace nuv {

// Gives a new root an empty, current entry.
void StartLangHolder(NuvItem *root);

// The entry a new daughter (no features yet) takes from its parent: the
// parent's own, except that a parent with the key is always right, so its
// daughter's entry is current whatever the parent's epoch. Inline: every
// item made asks for it.
struct LangEntry {
    NuvItem *holder;
    LangEpoch epoch;
};

// tree is the parent's.
inline LangEntry InheritedLangEntry(const Tree *tree, NuvItem *parent) {
    LangEpoch epoch = std::atomic_ref<LangEpoch>(parent->lang_epoch).load(std::memory_order_acquire);
    NuvItem *holder = std::atomic_ref<NuvItem *>(parent->lang_holder).load(std::memory_order_relaxed);
    if (holder == parent) epoch = tree->lang_epoch;
    return LangEntry{holder, epoch};
}

// Whether the item itself has "xml:lang".
bool HoldsLang(NuvItem *item);

// Records that the item has just been given "xml:lang" for the first time.
void NoteLangGained(NuvItem *item);

// Whether the item's cached holder is current: what nearly every lookup
// meets, answered inline.
inline bool HasCurrentLangEntry(NuvItem *item) {
    return std::atomic_ref<LangEpoch>(item->lang_epoch).load(std::memory_order_acquire) == item->tree->lang_epoch;
}

// The cached holder of an item whose entry is current.
inline NuvItem *CurrentLangHolder(NuvItem *item) {
    return std::atomic_ref<NuvItem *>(item->lang_holder).load(std::memory_order_relaxed);
}

// The item's nearest ancestor-or-self with "xml:lang", or null, for an item
// whose entry is stale: found by climbing, and the entries along the climb
// are refreshed.
NuvItem *FindLangHolderByClimbing(NuvItem *item);

}  // namespace nuv
