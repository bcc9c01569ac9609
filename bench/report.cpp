// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace nlpda_bench {
namespace {

// printf-style formatting into a string, for aligned columns.
template <typename... Args>
std::string Format(const char *format, Args... args) {
    // snprintf cuts a longer line at 255 characters and still ends it with a zero. The arguments
    // pass through C varargs, so callers hand over c_str() rather than a std::string and cast
    // 64-bit counts to match %llu.
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

double PerWord(std::uint64_t count, std::uint64_t words) {
    // An empty corpus gives 0 instead of a division by zero; NsPerWord below keeps the same rule
    // for times.
    return words == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(words);
}

double NsPerWord(std::int64_t ns, std::uint64_t words) {
    return words == 0 ? 0.0 : static_cast<double>(ns) / static_cast<double>(words);
}

void PrintCostRow(std::ostream &out, const char *name, const Cost &cost, std::uint64_t words) {
    // Every row divides by the same word count, whatever units the step itself works on, so the
    // per-word columns of different steps can be compared. The column widths have to match the
    // heading in PrintThroughput.
    out << Format("  %-26s %14.0f %10.1f %12.3f %12.3f\n", name, WordsPerSecond(words, cost.ns),
                  NsPerWord(cost.ns, words), PerWord(cost.nuv_allocations, words), PerWord(cost.malloc_calls, words));
}

void PrintCensus(std::ostream &out, const Throughput &run) {
    const TreeCensus &c = run.census;
    out << Format(
        "  trees: %llu utterances, %llu tokens, %llu words (%llu Danish words without pronunciation), "
        "%llu syllables, %llu phones; segmentation cut %llu tokens\n",
        static_cast<unsigned long long>(c.utterances), static_cast<unsigned long long>(c.tokens),
        static_cast<unsigned long long>(c.words), static_cast<unsigned long long>(c.unpronounced_words),
        static_cast<unsigned long long>(c.syllables), static_cast<unsigned long long>(c.phones),
        static_cast<unsigned long long>(run.segmented_tokens));
}

// A zero divisor gives 0, so a time that was not measured prints as 0.00 and not as infinity.
double Ratio(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

void PrintNormaliseCensus(std::ostream &out, const NormaliseCensus &census) {
    out << "  normalised, by category (stretches read / the corpus's tokens in them):";
    for (std::size_t kind = 0; kind < nlpda_tool::normalise::kReadingCount; ++kind) {
        // Categories that read nothing are left out, so the length of this line depends on the
        // corpus.
        if (census.readings[kind] == 0) continue;
        out << Format(
            " %s %llu/%llu;",
            std::string(nlpda_tool::normalise::ReadingName(static_cast<nlpda_tool::normalise::Reading>(kind))).c_str(),
            static_cast<unsigned long long>(census.readings[kind]),
            static_cast<unsigned long long>(census.tokens[kind]));
    }
    out << '\n';
    out << Format("  digit strings still read digit by digit: %llu of the corpus's %llu\n",
                  static_cast<unsigned long long>(census.digit_by_digit),
                  static_cast<unsigned long long>(census.digit_strings));
    for (const std::string &example : census.examples) out << "    " << example << '\n';
}

void PrintComparisons(std::ostream &out, std::uint64_t words, const Throughput &run,
                      const std::optional<EspeakRun> &espeak) {
    // Both speeds are for the same words: 900000 words per second with normalisation against
    // 1000000 without give 0.90, which meets the 0.80 target.
    const double whole = WordsPerSecond(words, run.whole.ns);
    const double kept = Ratio(whole, WordsPerSecond(words, run.whole_without_normalisation.ns));
    out << Format(
        "  whole front end with normalisation / without: %.2f of the words per second (target at least "
        "%.2f: %s)\n",
        kept, kMinNormalisedShare, kept >= kMinNormalisedShare ? "met" : "NOT met");
    // The three shares below divide by tree building, these steps and release together, so they
    // add up to 100%: 50, 40 and 10 ms give 50%, 40% and 10%. Segmentation and normalisation are
    // in none of them. The first figure is different, as it divides the separately timed whole run
    // by tree building alone.
    const std::int64_t steps_ns = run.token2word.ns + run.word2phrase.ns + run.word2phone.ns;
    out << Format(
        "  whole front end / tree building time: %.2f (tree building %.0f%%, the three steps %.0f%%, "
        "tree release %.0f%% of the per-step passes)\n",
        Ratio(static_cast<double>(run.whole.ns), static_cast<double>(run.tree_building.ns)),
        100.0 * Ratio(static_cast<double>(run.tree_building.ns),
                      static_cast<double>(run.tree_building.ns + steps_ns + run.release.ns)),
        100.0 *
            Ratio(static_cast<double>(steps_ns), static_cast<double>(run.tree_building.ns + steps_ns + run.release.ns)),
        100.0 * Ratio(static_cast<double>(run.release.ns),
                      static_cast<double>(run.tree_building.ns + steps_ns + run.release.ns)));
    if (!espeak) return;
    // Here higher is better: 50000000 words per second against 400000 give 125.0, above the target
    // of 100.
    const double times = Ratio(whole, WordsPerSecond(words, espeak->ns));
    out << Format("  whole front end / espeak-ng: %.1f times the words per second (target %.0f: %s)\n", times,
                  kTargetTimesEspeak, times >= kTargetTimesEspeak ? "met" : "NOT met");
}

// The limit itself still passes: 1.50 is ok, 1.51 is OVER. The summary line of PrintLinearity uses
// the same comparison.
const char *Verdict(double ratio) { return ratio <= kMaxLinearRatio ? "ok" : "OVER"; }

}  // namespace

void PrintThroughput(std::ostream &out, std::uint64_t words, const Throughput &run,
                     const std::optional<EspeakRun> &espeak) {
    // The widths repeat those of PrintCostRow; change them together or the columns drift apart.
    out << Format("  %-26s %14s %10s %12s %12s\n", "corpus run", "words/s", "ns/word", "nuv allocs/w", "malloc/w");
    PrintCostRow(out, "segmentation", run.segmentation, words);
    PrintCostRow(out, "normalise", run.normalise, words);
    PrintCostRow(out, "tree building", run.tree_building, words);
    PrintCostRow(out, "Token2Word", run.token2word, words);
    PrintCostRow(out, "Word2Phrase", run.word2phrase, words);
    PrintCostRow(out, "Word2Phone", run.word2phone, words);
    PrintCostRow(out, "tree release", run.release, words);
    PrintCostRow(out, "whole front end", run.whole, words);
    PrintCostRow(out, "whole, --no-normalise", run.whole_without_normalisation, words);
    if (espeak) {
        // The 0 in the middle fills the column of nuv allocations, which espeak-ng has none of.
        PrintCostRow(out, "espeak-ng TextToPhonemes", {espeak->ns, 0, espeak->malloc_calls}, words);
        out << Format(
            "  espeak-ng: %llu clauses, %llu bytes of IPA (no nuv allocations: it does not use the "
            "utility library)\n",
            static_cast<unsigned long long>(espeak->clauses), static_cast<unsigned long long>(espeak->ipa_bytes));
    }
    PrintCensus(out, run);
    PrintNormaliseCensus(out, run.normalised);
    PrintComparisons(out, words, run, espeak);
}

void PrintLinearity(std::ostream &out, const std::vector<ShapeTimes> &table) {
    // Without rows not even the heading is printed, and front() must not be called on an empty
    // vector.
    if (table.empty()) return;
    // The sizes in the heading come from the first shape alone, while each row below divides by
    // its own unit counts.
    const ShapeTimes &first = table.front();
    out << Format("  %-12s %-14s %12s %12s %12s %8s %8s\n", "shape", "step",
                  Format("ns/w @%zu", first.small.units).c_str(), Format("ns/w @%zu", first.middle.units).c_str(),
                  Format("ns/w @%zu", first.large.units).c_str(), "ratio", "growth");
    double worst = 0.0;
    double worst_growth = 0.0;
    for (const ShapeTimes &row : table) {
        for (std::size_t i = 0; i < kStepCount; ++i) {
            const char *step = StepName(static_cast<Step>(i));
            // A time of -1 at one size is enough to drop the step: the row shows dashes and takes
            // no part in the worst figures.
            if (row.small.ns[i] < 0 || row.middle.ns[i] < 0 || row.large.ns[i] < 0) {
                out << Format("  %-12s %-14s %12s %12s %12s %8s %8s\n", row.shape->name, step, "-", "-", "-", "-", "-");
                continue;
            }
            const double small_per = NsPerWord(row.small.ns[i], row.small.units);
            const double middle_per = NsPerWord(row.middle.ns[i], row.middle.units);
            const double large_per = NsPerWord(row.large.ns[i], row.large.units);
            // With 100, 120 and 130 ns per word at the three sizes, ratio is 130/100 = 1.30 and
            // growth is 130/120 = 1.08. Only the ratio is held against a limit; the growth is
            // printed for the reader to judge.
            const double ratio = Ratio(large_per, small_per);
            const double growth = Ratio(large_per, middle_per);
            worst = std::max(worst, ratio);
            worst_growth = std::max(worst_growth, growth);
            out << Format("  %-12s %-14s %12.1f %12.1f %12.1f %8.2f %8.2f %s\n", row.shape->name, step, small_per,
                          middle_per, large_per, ratio, growth, Verdict(ratio));
        }
    }
    // The verdict rests on the single largest ratio, so one step of one shape over the limit makes
    // the whole table miss the target.
    out << Format("  worst ratio %.2f (target at most %.1f: %s); worst growth %.2f\n", worst, kMaxLinearRatio,
                  worst <= kMaxLinearRatio ? "met" : "NOT met", worst_growth);
    out << "  shapes:";
    // The descriptions are printed once here because the rows carry only the short names.
    for (const ShapeTimes &row : table) out << Format(" %s = %s;", row.shape->name, row.shape->description);
    out << '\n';
}

}  // namespace nlpda_bench
