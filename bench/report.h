// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's printed report: one table for the corpus runs against
// espeak-ng, one for the linear-time runs.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "espeak_baseline.h"
#include "linearity.h"
#include "throughput.h"

namespace nlpda_bench {

// The whole front end should run this many times as many words a second as espeak-ng.
inline constexpr double kTargetTimesEspeak = 100.0;
// With normalisation the whole front end should keep this share of its words per second.
inline constexpr double kMinNormalisedShare = 0.8;
// The per-word time of the large utterance over the small one should stay within this.
inline constexpr double kMaxLinearRatio = 1.5;

void PrintThroughput(std::ostream &out, std::uint64_t words, const Throughput &run,
                     const std::optional<EspeakRun> &espeak);

void PrintLinearity(std::ostream &out, const std::vector<ShapeTimes> &table);

}  // namespace nlpda_bench
