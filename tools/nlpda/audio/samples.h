// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit speech samples: where the sound is, and how many a pause takes.
#pragma once

#include <cstdint>
#include <span>

namespace nlpda_tool {

// The samples from the first to the last that is not zero: espeak-ng's
// silence is exact zeros, so this is its speech without the silence around
// it. Empty when every sample is zero.
std::span<const std::int16_t> WithoutSilentEnds(std::span<const std::int16_t> samples);

// The samples of a pause of that many milliseconds at sample_rate (> 0),
// the last part of a sample dropped; the largest count for a pause longer
// than that holds.
std::uint64_t PauseSamples(std::uint64_t milliseconds, int sample_rate);

}  // namespace nlpda_tool
