// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>

namespace nlpda_tool {
namespace {

constexpr char kDanishVoice[] = "da";

void EndEspeak() { espeak_Terminate(); }

}  // namespace

std::mutex &EspeakLock() {
    static std::mutex lock;
    return lock;
}

// espeak-ng starts once per process and ends when the process does: started
// again after espeak_Terminate, it hangs in its next espeak_Terminate.
const EspeakStart &StartEspeakOnce() {
    static const EspeakStart start = [] {
        EspeakStart started;
        started.sample_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (started.sample_rate < 0) {
            started.failure = "espeak-ng could not be started (is espeak-ng-data installed?)";
            return started;
        }
        std::atexit(EndEspeak);
        if (espeak_SetVoiceByName(kDanishVoice) != EE_OK) started.failure = "espeak-ng has no Danish voice";
        return started;
    }();
    return start;
}

}  // namespace nlpda_tool
