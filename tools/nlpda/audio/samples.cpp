// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/samples.h"

#include <algorithm>
#include <limits>

namespace nlpda_tool {
namespace {

constexpr std::uint64_t kMillisecondsPerSecond = 1000;

bool IsSound(std::int16_t sample) { return sample != 0; }

}  // namespace

std::span<const std::int16_t> WithoutSilentEnds(std::span<const std::int16_t> samples) {
    const auto first = std::find_if(samples.begin(), samples.end(), IsSound);
    if (first == samples.end()) return {};
    // base() points one past the last non-zero sample, so the subtraction counts both ends: 0 5 0
    // 7 0 gives first 1 and last 4, hence 3 samples, the inner zero among them.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), IsSound).base();
    return samples.subspan(static_cast<std::size_t>(first - samples.begin()), static_cast<std::size_t>(last - first));
}

std::uint64_t PauseSamples(std::uint64_t milliseconds, int sample_rate) {
    const auto rate = static_cast<std::uint64_t>(sample_rate);
    const std::uint64_t seconds = milliseconds / kMillisecondsPerSecond;
    // The 1 taken off leaves room for the part second added below, which is less than rate, so the
    // sum cannot wrap.
    if (seconds > std::numeric_limits<std::uint64_t>::max() / rate - 1)
        return std::numeric_limits<std::uint64_t>::max();
    // 1500 ms at 22050 Hz is 22050 + 500 * 22050 / 1000 = 33075.
    return seconds * rate + (milliseconds % kMillisecondsPerSecond) * rate / kMillisecondsPerSecond;
}

}  // namespace nlpda_tool
