// SPDX-License-Identifier: GPL-3.0-or-later
// espeak-ng's one instance in the process, shared by the fallback
// pronunciation and the speech of -w: its state is process-wide and not
// thread-safe, so every call into it, from any thread, holds EspeakLock().
#pragma once

#include <mutex>
#include <string>

namespace nlpda_tool {

// The lock around every call into espeak-ng.
std::mutex &EspeakLock();

struct EspeakStart {
    std::string failure;  // empty when espeak-ng runs with the Danish voice
    int sample_rate = 0;  // of the speech it makes, samples per second
};

// Starts espeak-ng with the Danish voice the first time it is called and
// answers how that went ever after; call it holding EspeakLock(). espeak-ng
// ends when the process does.
const EspeakStart &StartEspeakOnce();

}  // namespace nlpda_tool
