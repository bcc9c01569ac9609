// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark asks of its own process: one core to run on, and the
// peak resident memory so far.
#pragma once

#include <cstdint>

namespace nlpda_bench {

// Binds the process to the CPU it runs on now; that CPU, or -1 when the
// binding failed (the run then goes on unbound).
int PinToOneCpu();

// ru_maxrss of the process in KiB.
std::uint64_t PeakResidentKib();

}  // namespace nlpda_bench
