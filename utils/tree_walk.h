// SPDX-License-Identifier: Apache-2.0
// The document-order step shared by the walks and by whole-tree passes.
#pragma once

#include "tree_item.h"

namespace nuv {

// The item after item in preorder within scope's subtree, or null. Iterative:
// it climbs without recursing, however deep the tree.
NuvItem *NextInScope(NuvItem *item, const NuvItem *scope);

// The item after item's whole subtree in preorder within scope, or null.
NuvItem *NextAfterSubtree(NuvItem *item, const NuvItem *scope);

}  // namespace nuv
