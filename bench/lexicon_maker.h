// Makes the benchmark's lexicon: every word name the front end looks up in
// the corpus, with espeak-ng's pronunciation mapped to the module's phone
// alphabet. Done once, before and apart from any timing.
#pragma once

#include <cstdint>
#include <string>

#include "corpus.h"

namespace nlpda_bench {

struct LexiconMade {
    std::uint64_t names = 0;            // distinct word names looked up
    std::uint64_t unpronounceable = 0;  // of them, those espeak-ng gave nothing for
};

// Writes "name<TAB>pronunciation" lines to path (through a temporary file,
// so that an interrupted run leaves no partial lexicon). Throws
// std::runtime_error when espeak-ng or the file fails.
LexiconMade MakeLexicon(const Corpus &corpus, const std::string &path);

}  // namespace nlpda_bench
