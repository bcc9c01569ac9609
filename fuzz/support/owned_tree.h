// SPDX-License-Identifier: Apache-2.0
// An utterance root that one fuzz run makes and frees when it ends.
#pragma once

#include <nuv_utils.h>

namespace nlpda_fuzz {

struct OwnedTree {
    Item root;
    ~OwnedTree() { utt_free(root); }
};

}  // namespace nlpda_fuzz
