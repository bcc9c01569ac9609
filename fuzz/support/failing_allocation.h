// SPDX-License-Identifier: Apache-2.0
// Makes one allocation of the utility library fail while it is in scope:
// the n-th from its start (0: none). The switch is process-wide, so the
// scope turns it off again before the next input.
#pragma once

#include <nuv_utils.h>

#include <cstdint>

#include "fuzz_input.h"

namespace nlpda_fuzz {

class FailingAllocation {
  public:
    explicit FailingAllocation(unsigned long n) { nuv_fail_allocation(n); }
    ~FailingAllocation() { nuv_fail_allocation(0); }
    FailingAllocation(const FailingAllocation &) = delete;
    FailingAllocation &operator=(const FailingAllocation &) = delete;
};

// Mostly 0 (no failure); one input in `one_in` picks an allocation among
// the first `max` to fail.
inline unsigned long FailingAllocationIndex(FuzzInput &input, unsigned one_in, uint32_t max) {
    if (!input.OneIn(one_in)) return 0;
    return 1 + input.Word() % max;
}

}  // namespace nlpda_fuzz
