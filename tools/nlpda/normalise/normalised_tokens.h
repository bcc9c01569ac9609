// SPDX-License-Identifier: GPL-3.0-or-later
// Where the normaliser meets the tree: the tokens of a text are made from
// what the normaliser says of it, and (when the builder writes spans, for
// --format json) each token read otherwise than written carries "reading"
// and "original".
#pragma once

#include "module/tree_builder.h"
#include "module/utterance.h"
#include "normalise/normaliser.h"

namespace nlpda_tool::normalise {

// Adds the tokens of text under parent as builder.AddTextInPlace does,
// normalising the text first when normaliser is not null (the caller has
// asked IsDanishTag of its language). Passed-over text and the normaliser's
// notes go to the utterance. ends_utterance: see Normaliser::Normalise.
// Returns whether the text ends inside a chunk the module claimed.
bool AddNormalisedTokens(const TokenTreeBuilder &builder, Normaliser *normaliser, Item parent, SpannedText &text,
                         Utterance *utterance, bool continues = false, bool ends_utterance = true);

// The same for what ReadSayAs made of a say-as: normalised already.
bool AddReadTokens(const TokenTreeBuilder &builder, Item parent, NormalisedText &read, Utterance *utterance,
                   bool continues);

}  // namespace nlpda_tool::normalise
