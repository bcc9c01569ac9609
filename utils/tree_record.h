// SPDX-License-Identifier: Apache-2.0
// The record of one utterance tree, shared by all its items: the arena their
// storage comes from, the root, and the epoch of the language holders that
// the items cache (see tree_lang_holder.h). It opens the arena's first chunk
// and keeps the arena's state itself, so that making an item reads the
// cursor through the item's tree pointer alone.
#pragma once

#include <cstdint>

#include "tree_arena.h"

struct NuvItem;

namespace nuv {

using LangEpoch = uint16_t;

struct Tree {
    Arena arena;
    NuvItem *root;
    // Bumped whenever cached language holders may have gone stale; an item's
    // cached holder counts only while its epoch equals this one.
    LangEpoch lang_epoch;
};

}  // namespace nuv
