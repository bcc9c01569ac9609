// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_options.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace nlpda_bench {
namespace {

// Turns the command line into a BenchOptions value, or throws std::invalid_argument with a message
// naming what is wrong. The first word picks the mode, the words after it are consumed one by one
// through a shared reader that also hands options their values, and the checks across options run
// last, when the whole line has been read. The numbers in brackets in the usage text repeat the
// defaults of BenchOptions by hand, so a changed default has to be changed in both places.
constexpr char kUsage[] = R"(usage: nlpda_bench lexicon --corpus FILE --out FILE
       nlpda_bench run --corpus FILE --lexicon FILE [options]
       nlpda_bench child [--stdout FILE] -- PROGRAM [ARGS...]

lexicon   writes a lexicon holding every word the front end looks up in the
          corpus, pronounced by espeak-ng (not timed; run once, then reuse)
run       times the front end over the corpus against espeak-ng, on one core,
          and runs the linear-time table
child     runs PROGRAM with its output sent to FILE (/dev/null) and prints
          "peak_kib=N seconds=S exit=E": its peak resident memory and wall time

run options:
  --repeat N     runs of each corpus pass, the best kept (3)
  --batch N      utterances per batch in the per-step passes (256)
  --words N      only the corpus's first N words (all)
  --small N      words of the small utterance in the linear runs (1000)
  --middle N     words of the middle utterance in the linear runs (10000)
  --large N      words of the large utterance in the linear runs (100000)
  --budget N     words to time per size in the linear runs (1000000)
  --no-corpus    leave out the corpus runs (and the yardstick)
  --no-espeak    leave out the espeak-ng yardstick
  --no-linear    leave out the linear-time table
)";

// T sets the accepted range: a number too large for it is refused, not wrapped, and an unsigned T
// also refuses a minus sign. With int, "-3" does parse, which is why Check still tests --repeat.
template <typename T>
T ParseCount(std::string_view option, std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
    // "10k" gives 10 without an error and only the end pointer shows the leftover "k". Empty text
    // is reported through error.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(option) + " wants a number, not \"" + std::string(text) + "\"");
    return value;
}

// A cursor over argv that moves forward only. The views it returns point into argv's own strings,
// so they are valid as long as argv is.
class ArgumentReader {
  public:
    ArgumentReader(int argc, const char *const *argv) : argc_(argc), argv_(argv) {}
    bool done() const { return next_ >= argc_; }
    // Does no range check of its own: callers must have seen done() return false first, as Value
    // and the loops here do.
    std::string_view Next() { return argv_[next_++]; }
    std::string_view Value(std::string_view option) {
        if (done()) throw std::invalid_argument(std::string(option) + " wants a value");
        return Next();
    }

  private:
    int argc_;
    const char *const *argv_;
    // Starts at 1 to pass over the program's name in argv[0].
    int next_ = 1;
};

Mode ParseMode(std::string_view word) {
    if (word == "lexicon") return Mode::kLexicon;
    if (word == "run") return Mode::kRun;
    if (word == "child") return Mode::kChild;
    if (word == "--help" || word == "-h") return Mode::kHelp;
    throw std::invalid_argument("unknown command \"" + std::string(word) + "\" (lexicon or run)");
}

// Handles one option and takes its value, if it has one, from args, so the caller's next Next() is
// already the following option. The mode is not consulted here, and an option given twice keeps
// its last value.
void ParseOption(std::string_view option, ArgumentReader &args, BenchOptions *options) {
    if (option == "--corpus")
        options->corpus = args.Value(option);
    else if (option == "--lexicon")
        options->lexicon = args.Value(option);
    else if (option == "--out")
        options->out = args.Value(option);
    else if (option == "--repeat")
        options->repeats = ParseCount<int>(option, args.Value(option));
    else if (option == "--batch")
        options->batch = ParseCount<std::size_t>(option, args.Value(option));
    else if (option == "--words")
        options->words = ParseCount<std::uint64_t>(option, args.Value(option));
    else if (option == "--small")
        options->small_units = ParseCount<std::size_t>(option, args.Value(option));
    else if (option == "--middle")
        options->middle_units = ParseCount<std::size_t>(option, args.Value(option));
    else if (option == "--large")
        options->large_units = ParseCount<std::size_t>(option, args.Value(option));
    else if (option == "--budget")
        options->unit_budget = ParseCount<std::size_t>(option, args.Value(option));
    else if (option == "--no-corpus")
        options->corpus_runs = false;
    else if (option == "--no-espeak")
        options->espeak = false;
    else if (option == "--no-linear")
        options->linear = false;
    else if (option == "--stdout")
        options->child_stdout = args.Value(option);
    else if (option == "--") {
        while (!args.done()) options->child.emplace_back(args.Next());
    } else
        throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
}

// Runs after all options are in, because the rules tie options to the mode and to each other and
// must not depend on the order they were typed in.
void Check(const BenchOptions &options) {
    if (options.mode == Mode::kHelp) return;
    if (options.mode == Mode::kChild) {
        if (options.child.empty()) throw std::invalid_argument("child wants -- PROGRAM [ARGS...]");
        // Leaves before the corpus tests, since a child run reads neither corpus nor lexicon.
        return;
    }
    if (options.corpus.empty()) throw std::invalid_argument("--corpus is needed");
    if (options.mode == Mode::kLexicon && options.out.empty()) throw std::invalid_argument("--out is needed");
    if (options.mode == Mode::kRun && options.lexicon.empty()) throw std::invalid_argument("--lexicon is needed");
    if (options.repeats < 1) throw std::invalid_argument("--repeat must be at least 1");
    // Defaults take part in the comparison too: "--small 20000" alone is refused, because --middle
    // is still 10000. Equal sizes pass.
    if (options.small_units < 1 || options.middle_units < options.small_units ||
        options.large_units < options.middle_units)
        throw std::invalid_argument("the linear sizes must grow: 1 <= --small <= --middle <= --large");
}

}  // namespace

BenchOptions ParseBenchOptions(int argc, const char *const *argv) {
    BenchOptions options;
    ArgumentReader args(argc, argv);
    // With no arguments the mode keeps its default, kHelp.
    if (args.done()) return options;
    options.mode = ParseMode(args.Next());
    while (!args.done()) ParseOption(args.Next(), args, &options);
    // Help passes this check at once, but options typed after --help have been parsed by then, so
    // an unknown one still throws.
    Check(options);
    return options;
}

const char *BenchUsage() { return kUsage; }

}  // namespace nlpda_bench
