// SPDX-License-Identifier: GPL-3.0-or-later
// Runs another program as a child and measures it: wall time and the
// child's own peak resident memory (wait4's ru_maxrss), for run.sh's
// memory and --jobs figures without depending on /usr/bin/time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nlpda_bench {

struct ChildRun {
    int exit_code = -1;  // the child's exit status, 128 + signal when killed
    std::uint64_t peak_kib = 0;
    double seconds = 0.0;
};

// Runs argv[0] (searched on PATH) with the rest as arguments, its standard
// output sent to stdout_path. Throws std::runtime_error when it cannot start.
ChildRun RunChild(const std::vector<std::string> &argv, const std::string &stdout_path);

}  // namespace nlpda_bench
