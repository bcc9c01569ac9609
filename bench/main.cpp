// SPDX-License-Identifier: GPL-3.0-or-later
// nlpda_bench: speed and memory of the Danish front end, side by side with
// espeak-ng, and the linear-time table. See bench/README.md.
#include <exception>
#include <iostream>
#include <optional>

#include "bench_options.h"
#include "child_run.h"
#include "corpus.h"
#include "espeak_baseline.h"
#include "espeak_text.h"
#include "front_end.h"
#include "lexicon_maker.h"
#include "linearity.h"
#include "malloc_count.h"
#include "process_info.h"
#include "report.h"
#include "run/heap_policy.h"
#include "shapes.h"
#include "throughput.h"

namespace nlpda_bench {
namespace {

// Turns the command line into one of four actions: making a lexicon file, benchmarking, running a
// child program, or printing the usage. A benchmark run pins the process first, then loads the
// corpus and the front end once and lends both to the corpus runs and the linear-time runs, either
// of which the options can leave out. The peak printed after each stage is the highest of the
// process so far, so it can stay level or grow but not fall, and a rise belongs to the stage just
// finished.
constexpr double kKibPerMib = 1024.0;

int MakeLexiconFile(const BenchOptions &options) {
    const Corpus corpus = LoadCorpus(options.corpus, options.words);
    const LexiconMade made = MakeLexicon(corpus, options.out);
    // Names without a pronunciation are counted among the names made, hence the subtraction: 1000
    // names with 20 failures print as 980 of 1000.
    std::cout << "lexicon " << options.out << ": " << made.names - made.unpronounceable << " of " << made.names
              << " word names pronounced (" << made.unpronounceable << " without a pronunciation from espeak-ng)\n";
    return 0;
}

void PrintPeak(const char *when) {
    std::cout << "  peak memory (ru_maxrss) " << when << ": " << static_cast<double>(PeakResidentKib()) / kKibPerMib
              << " MiB\n";
}

int RunChildProgram(const BenchOptions &options) {
    const ChildRun run = RunChild(options.child, options.child_stdout);
    // The child's exit code is printed here and also returned, and main passes it on as this
    // program's own status.
    std::cout << "peak_kib=" << run.peak_kib << " seconds=" << run.seconds << " exit=" << run.exit_code << "\n";
    return run.exit_code;
}

void RunCorpus(const BenchOptions &options, const Corpus &corpus, const FrontEnd &front_end) {
    const Throughput throughput = RunThroughput(corpus, front_end, options.repeats, options.batch);
    // Stays empty when espeak-ng is not asked for; PrintThroughput then leaves out its rows, and
    // the line on spaced hyphens is skipped too.
    std::optional<EspeakRun> espeak;
    std::size_t spaced_hyphens = 0;
    if (options.espeak) {
        // espeak-ng reads an altered text, yet its speed is worked out from corpus.words below, so
        // both programs are credited with the same number of words.
        const EspeakText text = SafeForEspeak(corpus.wide);
        spaced_hyphens = text.spaced_hyphens;
        espeak = RunEspeakBaseline(text.utf8, options.repeats);
    }
    std::cout << "\nCorpus, " << throughput.census.utterances << " utterances as nlpda -f cuts them:\n";
    PrintThroughput(std::cout, corpus.words, throughput, espeak);
    if (espeak)
        std::cout << "  espeak-ng's text: the same, with a blank before " << spaced_hyphens
                  << " hyphens that follow a mark (espeak-ng 1.51 crashes on «[-a» at a clause start)\n";
    PrintPeak("after the corpus runs");
}

void RunLinear(const BenchOptions &options, const Corpus &corpus, const FrontEnd &front_end) {
    // Collected before RunLinearity is called, so the tokenising done here does not enter the step
    // times.
    const Vocabulary vocabulary = CollectVocabulary(front_end.iface(), corpus.wide);
    const ShapeSource source{corpus, vocabulary, front_end.builder(), front_end.normaliser()};
    const LinearSizes sizes{options.small_units, options.middle_units, options.large_units};
    std::cout << "\nLinear time: utterances (one tree each) of every shape and size, each step timed in samples of "
              << sizes.large
              << " words (utterances of the size one after another), the best of as many samples as "
                 "fit "
              << options.unit_budget << " words; ratio = per-word time at " << sizes.large << " over that at "
              << sizes.small << " (target at most " << kMaxLinearRatio << "); growth = at " << sizes.large
              << " over at " << sizes.middle << ":\n";
    PrintLinearity(std::cout, RunLinearity(source, front_end.iface(), sizes, options.unit_budget));
    PrintPeak("at the end");
}

int Run(const BenchOptions &options) {
    // A failed binding does not end the run; the heading below reports it. CPU 0 is a valid
    // answer, so the test there is for 0 or more.
    const int cpu = PinToOneCpu();
    const Corpus corpus = LoadCorpus(options.corpus, options.words);
    const FrontEnd front_end(options.lexicon);
    std::cout << "nlpda_bench: " << corpus.words << " words (" << corpus.utf8.size() << " bytes) of " << options.corpus
              << ", lexicon of " << front_end.lexicon_size() << " entries; "
              << (cpu >= 0 ? "pinned to CPU " + std::to_string(cpu) : std::string("NOT pinned to one CPU"))
              << "; best of " << options.repeats << " runs; malloc calls "
              << (MallocCounted() ? "counted" : "not counted (sanitizer build)") << "\n";
    PrintPeak("after loading");
    if (options.corpus_runs) RunCorpus(options, corpus, front_end);
    if (options.linear) RunLinear(options, corpus, front_end);
    return 0;
}

}  // namespace
}  // namespace nlpda_bench

int main(int argc, char **argv) {
    using namespace nlpda_bench;
    // As nlpda does: the trees of one run reuse the memory of those before.
    nlpda_tool::KeepFreedTreeMemory();
    try {
        const BenchOptions options = ParseBenchOptions(argc, argv);
        switch (options.mode) {
            case Mode::kLexicon:
                return MakeLexiconFile(options);
            case Mode::kRun:
                return Run(options);
            case Mode::kChild:
                return RunChildProgram(options);
            case Mode::kHelp:
                // Usage that was asked for goes to standard output with status 0; after a bad
                // argument it goes to standard error with status 2.
                std::cout << BenchUsage();
                return 0;
        }
    } catch (const std::invalid_argument &e) {
        // std::invalid_argument is itself a std::exception, so this handler has to stand before
        // the general one, or bad arguments would end with status 1 and no usage. One thrown
        // later, during a run, lands here as well.
        std::cerr << "nlpda_bench: " << e.what() << "\n" << BenchUsage();
        return 2;
    } catch (const std::exception &e) {
        std::cerr << "nlpda_bench: " << e.what() << "\n";
        return 1;
    }
    // Reached only if the mode is none of the cases above, since each of them returns.
    return 0;
}
