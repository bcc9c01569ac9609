// SPDX-License-Identifier: GPL-3.0-or-later
// What a stretch of work cost: wall time, allocations through the utility
// library (nuv_allocation_count) and allocation calls of the whole process.
#pragma once

#include <nuv_utils.h>

#include <cstdint>

#include "malloc_count.h"
#include "stopwatch.h"

namespace nlpda_bench {

struct Cost {
    std::int64_t ns = 0;
    std::uint64_t nuv_allocations = 0;
    std::uint64_t malloc_calls = 0;

    Cost &operator+=(const Cost &other) {
        ns += other.ns;
        nuv_allocations += other.nuv_allocations;
        malloc_calls += other.malloc_calls;
        return *this;
    }
};

// Reads the three counters when made; Elapsed gives what they grew by since.
class CostMeter {
  public:
    CostMeter() { Restart(); }
    void Restart() {
        nuv_ = nuv_allocation_count();
        malloc_ = MallocCalls();
        start_ = NowNs();
    }
    Cost Elapsed() const {
        const std::int64_t now = NowNs();
        return {now - start_, nuv_allocation_count() - nuv_, MallocCalls() - malloc_};
    }

  private:
    std::int64_t start_ = 0;
    unsigned long nuv_ = 0;
    std::uint64_t malloc_ = 0;
};

// The cheapest of the costs shown: the shortest time, and the allocation
// counts of the first run (every run of the same work allocates alike).
class BestCost {
  public:
    void Add(const Cost &cost) {
        if (!seen_) {
            best_ = cost;
            seen_ = true;
        } else if (cost.ns < best_.ns) {
            best_.ns = cost.ns;
        }
    }
    const Cost &cost() const { return best_; }

  private:
    Cost best_;
    bool seen_ = false;
};

}  // namespace nlpda_bench
