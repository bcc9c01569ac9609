// SPDX-License-Identifier: GPL-3.0-or-later
// Wall-clock timing for the benchmark: a steady clock read in nanoseconds,
// and the best of several runs of the same work.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace nlpda_bench {

inline std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Keeps the shortest of the times it is shown; a run that is repeated keeps
// its best, which is the one least disturbed by the rest of the machine.
class BestTime {
  public:
    void Add(std::int64_t ns) { best_ = std::min(best_, ns); }
    bool empty() const { return best_ == std::numeric_limits<std::int64_t>::max(); }
    std::int64_t ns() const { return empty() ? 0 : best_; }
    double seconds() const { return static_cast<double>(ns()) * 1e-9; }

  private:
    std::int64_t best_ = std::numeric_limits<std::int64_t>::max();
};

// Words per second for count words in ns nanoseconds; 0 when nothing was timed.
inline double WordsPerSecond(std::uint64_t count, std::int64_t ns) {
    return ns <= 0 ? 0.0 : static_cast<double>(count) * 1e9 / static_cast<double>(ns);
}

}  // namespace nlpda_bench
