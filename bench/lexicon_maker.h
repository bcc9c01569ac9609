// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the benchmark's lexicon: every word name the front end looks up in
// the corpus, read with normalisation and without, with espeak-ng's pronunciation mapped to the module's phone
// alphabet. Done once, before and apart from any timing.
#pragma once

#include <cstdint>
#include <string>

#include "corpus.h"

namespace nlpda_bench {

// The lexicon's first line; bench/run.sh makes the lexicon anew when its
// file does not start with it (one made before the words of normalised
// text were collected lacks them).
inline constexpr char kLexiconHeader[] =
    "# Every word the benchmark corpus makes, normalised or not, pronounced by espeak-ng's Danish voice.";

struct LexiconMade {
    std::uint64_t names = 0;            // distinct word names looked up
    std::uint64_t unpronounceable = 0;  // of them, those espeak-ng gave nothing for
};

// Writes "name<TAB>pronunciation" lines to path (through a temporary file,
// so that an interrupted run leaves no partial lexicon). Throws
// std::runtime_error when espeak-ng or the file fails.
LexiconMade MakeLexicon(const Corpus &corpus, const std::string &path);

}  // namespace nlpda_bench
