// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-time runs: for every shape, one utterance of a small, a middle
// and a large size, each step timed on it; the per-word time of the large
// one over that of the small one should stay near 1. The middle size tells a
// step up when the tree outgrows the caches (large over middle near 1) from
// a cost that keeps growing with the utterance (large over middle near
// large over small).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shapes.h"

namespace nlpda_bench {

enum class Step : std::size_t {
    kSegmentation,
    kNormalise,
    kTreeBuilding,
    kToken2Word,
    kWord2Phrase,
    kWord2Phone,
    kCount
};
inline constexpr std::size_t kStepCount = static_cast<std::size_t>(Step::kCount);

const char *StepName(Step step);

// Best times of each step for one shape at one size; a step the shape has no
// input for (segmentation and normalisation of a tree-only shape) is -1.
struct StepTimes {
    std::size_t units = 0;
    std::array<std::int64_t, kStepCount> ns{};
};

struct ShapeTimes {
    const Shape *shape = nullptr;
    StepTimes small;
    StepTimes middle;
    StepTimes large;
};

struct LinearSizes {
    std::size_t small = 1000;
    std::size_t middle = 10000;
    std::size_t large = 100000;
};

// Each size is timed in samples of sizes.large units (as many utterances of
// that size as make them), samples repeated until about `unit_budget` units
// have gone through, at least once; the best sample is kept.
std::vector<ShapeTimes> RunLinearity(const ShapeSource &source, LangInterface *iface, const LinearSizes &sizes,
                                     std::size_t unit_budget);

}  // namespace nlpda_bench
