// SPDX-License-Identifier: GPL-3.0-or-later
// Utterances of a chosen size and shape for the linear-time runs: ordinary
// text and shapes that would expose a step whose cost grows faster than the
// utterance. Each is one tree, built either from text by the host's tree
// builder or directly with the utility library.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "corpus.h"
#include "front_end.h"
#include "normalise/normaliser.h"

namespace nlpda_bench {

// Words to build shapes from: the corpus's letter runs, in the order first
// met, and those of them at least kLongWordUnits long.
struct Vocabulary {
    std::vector<std::u16string> words;
    std::vector<std::u16string> long_words;
};

inline constexpr std::size_t kLongWordUnits = 14;

Vocabulary CollectVocabulary(LangInterface *iface, const std::u16string &text);

// What a shape is made from.
struct ShapeSource {
    const Corpus &corpus;
    const Vocabulary &vocabulary;
    const nlpda_tool::TokenTreeBuilder &builder;
    nlpda_tool::normalise::Normaliser *normaliser;  // times the normalise step of shapes with text
};

// A stretch of a shape: `units` words (or marks) from the first-th on. The
// stretches [0, n), [n, 2n), ... of one shape are the same text as one
// stretch of all their words, so utterances of every size can be cut from
// the same words, and only the size differs.
struct Stretch {
    std::size_t first = 0;
    std::size_t units = 0;
};

struct Shape {
    const char *name;
    const char *description;
    // The text of the utterance of that stretch; empty when the shape is
    // built as a tree only and has no text to cut.
    std::u16string (*text)(const ShapeSource &source, Stretch stretch);
    // Builds the utterance under root. text is what the text function gave.
    void (*build)(const ShapeSource &source, Stretch stretch, const std::u16string &text, Item root);
};

std::span<const Shape> AllShapes();

}  // namespace nlpda_bench
