// SPDX-License-Identifier: GPL-3.0-or-later
#include "linearity.h"

#include <algorithm>
#include <string>
#include <vector>

#include "normalise/normaliser.h"
#include "stopwatch.h"
#include "throughput.h"

namespace nlpda_bench {
namespace {

constexpr std::int64_t kNotTimed = -1;
constexpr std::size_t kMaxSamples = 1000;

std::size_t Index(Step step) { return static_cast<std::size_t>(step); }

// The time of each step summed over the utterances of one sample.
using StepSums = std::array<std::int64_t, kStepCount>;

// Adds the time fn takes to *sum.
template <typename Fn>
void TimeInto(std::int64_t *sum, Fn &&fn) {
    const std::int64_t start = NowNs();
    fn();
    *sum += NowNs() - start;
}

// The utterances of one sample: consecutive stretches of `units`, so that
// every size is cut from the same words.
struct SampleUtterances {
    std::vector<Stretch> stretches;
    std::vector<std::u16string> texts;
};

SampleUtterances MakeSample(const ShapeSource &source, const Shape &shape, std::size_t units, std::size_t utterances) {
    SampleUtterances sample;
    for (std::size_t i = 0; i < utterances; ++i) {
        const Stretch stretch{i * units, units};
        sample.stretches.push_back(stretch);
        sample.texts.push_back(shape.text(source, stretch));
    }
    return sample;
}

// One sample: its trees one after another, each built, run through the
// steps and let go before the next, as a host reads utterance after
// utterance.
StepSums TimeSample(const ShapeSource &source, LangInterface *iface, const Shape &shape,
                    const SampleUtterances &sample) {
    StepSums sums{};
    for (std::size_t i = 0; i < sample.stretches.size(); ++i) {
        const std::u16string &text = sample.texts[i];
        if (!text.empty()) {
            TimeInto(&sums[Index(Step::kSegmentation)], [&] { SegmentText(iface, text); });
            const nlpda_tool::SpannedText spanned = nlpda_tool::MakeSpannedText(text, 0);
            nlpda_tool::normalise::NormalisedText normalised;
            TimeInto(&sums[Index(Step::kNormalise)], [&] { source.normaliser->Normalise(spanned, &normalised); });
        }
        nlpda_tool::UttPtr root = NewDanishRoot();
        Item tree = root.get();
        TimeInto(&sums[Index(Step::kTreeBuilding)], [&] { shape.build(source, sample.stretches[i], text, tree); });
        TimeInto(&sums[Index(Step::kToken2Word)], [&] { iface->Token2Word(iface, tree); });
        TimeInto(&sums[Index(Step::kWord2Phrase)], [&] { iface->Word2Phrase(iface, tree); });
        TimeInto(&sums[Index(Step::kWord2Phone)], [&] { iface->Word2Phone(iface, tree); });
    }
    return sums;
}

// Every size is timed in samples of the same words (sample_units of them:
// one large utterance, or as many small ones, cut one after another from the
// same words), so that short and long utterances differ in size only, and
// are measured over the same stretch of time and meet the same interruptions;
// the best sample of each step is kept, as the time of one utterance.
StepTimes TimeShape(const ShapeSource &source, LangInterface *iface, const Shape &shape, std::size_t units,
                    std::size_t sample_units, std::size_t unit_budget) {
    StepTimes times;
    times.units = units;
    times.ns.fill(kNotTimed);
    const std::size_t utterances = std::max<std::size_t>(sample_units / std::max<std::size_t>(units, 1), 1);
    const SampleUtterances sample = MakeSample(source, shape, units, utterances);
    const bool has_text = !sample.texts.empty() && !sample.texts.front().empty();
    const std::size_t samples =
        std::clamp<std::size_t>(unit_budget / std::max<std::size_t>(utterances * units, 1), 1, kMaxSamples);
    for (std::size_t i = 0; i < samples; ++i) {
        const StepSums sums = TimeSample(source, iface, shape, sample);
        for (std::size_t step = 0; step < kStepCount; ++step) {
            if ((step == Index(Step::kSegmentation) || step == Index(Step::kNormalise)) && !has_text) continue;
            const std::int64_t per_utterance = sums[step] / static_cast<std::int64_t>(utterances);
            if (times.ns[step] == kNotTimed || per_utterance < times.ns[step]) times.ns[step] = per_utterance;
        }
    }
    return times;
}

}  // namespace

const char *StepName(Step step) {
    switch (step) {
        case Step::kSegmentation:
            return "segmentation";
        case Step::kNormalise:
            return "normalise";
        case Step::kTreeBuilding:
            return "tree building";
        case Step::kToken2Word:
            return "Token2Word";
        case Step::kWord2Phrase:
            return "Word2Phrase";
        case Step::kWord2Phone:
            return "Word2Phone";
        case Step::kCount:
            break;
    }
    return "?";
}

std::vector<ShapeTimes> RunLinearity(const ShapeSource &source, LangInterface *iface, const LinearSizes &sizes,
                                     std::size_t unit_budget) {
    std::vector<ShapeTimes> all;
    for (const Shape &shape : AllShapes()) {
        ShapeTimes times;
        times.shape = &shape;
        times.small = TimeShape(source, iface, shape, sizes.small, sizes.large, unit_budget);
        times.middle = TimeShape(source, iface, shape, sizes.middle, sizes.large, unit_budget);
        times.large = TimeShape(source, iface, shape, sizes.large, sizes.large, unit_budget);
        all.push_back(times);
    }
    return all;
}

}  // namespace nlpda_bench
