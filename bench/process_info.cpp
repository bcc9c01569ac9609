// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_info.h"

#include <sched.h>
#include <sys/resource.h>

namespace nlpda_bench {

// Limits the caller to the CPU it is on at the moment of the call, and reads the high-water mark
// of resident memory, where 0 means the query failed.
int PinToOneCpu() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(static_cast<unsigned>(cpu), &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0 ? cpu : -1;
}

std::uint64_t PeakResidentKib() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss);
}

}  // namespace nlpda_bench
