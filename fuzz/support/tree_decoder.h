// SPDX-License-Identifier: Apache-2.0
// Utterance trees decoded from the fuzzer's bytes: a small program of
// "open a daughter", "close", "set a feature" and shortcuts for the shapes
// the host builds (typed tokens with a text daughter, words, breaks,
// substitutions, phoneme items). Tags are mostly the seven known names,
// values of "type" and "xml:lang" mostly the ones the module compares
// against; every other value is arbitrary wide text.
#pragma once

#include <nuv_utils.h>

#include "fuzz_input.h"

namespace nlpda_fuzz {

// The deepest nesting a decoded tree reaches below the root.
inline constexpr size_t kMaxDecodedDepth = 600;

// Adds to root what the next bytes describe, until they run out or
// max_ops operations have been read.
void DecodeTree(FuzzInput &input, Item root, size_t max_ops);

// Every item under root, counted by a full walk.
size_t CountItems(Item root);

}  // namespace nlpda_fuzz
