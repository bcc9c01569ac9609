// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of nlpda_bench.
//
//   nlpda_bench lexicon --corpus FILE --out FILE
//   nlpda_bench run --corpus FILE --lexicon FILE [--repeat N] [--batch N]
//                   [--words N] [--small N] [--middle N] [--large N] [--budget N]
//                   [--no-corpus] [--no-espeak] [--no-linear]
//   nlpda_bench child [--stdout FILE] -- PROGRAM [ARGS...]
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nlpda_bench {

enum class Mode { kLexicon, kRun, kChild, kHelp };

struct BenchOptions {
    Mode mode = Mode::kHelp;
    std::string corpus;
    std::string lexicon;      // run: the lexicon to load
    std::string out;          // lexicon: where to write it
    int repeats = 3;          // runs of each corpus pass; the best is kept
    std::size_t batch = 256;  // utterances per batch in the per-step passes
    std::uint64_t words = 0;  // take only the corpus's first words (0: all)
    std::size_t small_units = 1000;
    std::size_t middle_units = 10000;
    std::size_t large_units = 100000;
    std::size_t unit_budget = 1000000;  // words per size in the linear runs
    bool corpus_runs = true;
    bool espeak = true;
    bool linear = true;
    std::string child_stdout = "/dev/null";  // child: where its output goes
    std::vector<std::string> child;          // child: the program and its arguments
};

// Throws std::invalid_argument with a message on a bad command line.
BenchOptions ParseBenchOptions(int argc, const char *const *argv);

const char *BenchUsage();

}  // namespace nlpda_bench
