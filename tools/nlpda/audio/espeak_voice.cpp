// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <mutex>

#include "lexicon/espeak_engine.h"
#include "run/internal_error.h"

namespace nlpda_tool {
namespace {

// Hands each block espeak-ng makes to the sample list espeak_Synth was given
// as its user data; every call's event list carries it.
int CollectSamples(short *wav, int count, espeak_EVENT *events) {
    if (wav == nullptr || count <= 0) return 0;
    auto *samples = static_cast<std::vector<std::int16_t> *>(events->user_data);
    samples->insert(samples->end(), wav, wav + count);
    return 0;
}

// espeak-ng draws the noise of its breath and fricatives from rand(): seeded
// afresh for every clause, the noise owes nothing to whatever else in the
// process drew from rand() before.
constexpr unsigned kNoiseSeed = 1;

// Started, or why not; call holding EspeakLock().
const EspeakStart &Started() {
    const EspeakStart &start = StartEspeakOnce();
    if (!start.failure.empty()) throw InternalError(start.failure);
    return start;
}

}  // namespace

int EspeakVoice::SampleRate() const {
    std::lock_guard<std::mutex> hold(EspeakLock());
    return Started().sample_rate;
}

void EspeakVoice::SpeakPhonemes(const std::string &clause, std::vector<std::int16_t> *samples) const {
    Speak(clause, espeakCHARS_UTF8 | espeakPHONEMES, samples);
}

void EspeakVoice::SpeakText(const std::string &text, std::vector<std::int16_t> *samples) const {
    Speak(text, espeakCHARS_UTF8 | espeakENDPAUSE, samples);
}

void EspeakVoice::Speak(const std::string &text, unsigned int flags, std::vector<std::int16_t> *samples) const {
    std::lock_guard<std::mutex> hold(EspeakLock());
    Started();
    // The parameters and the callback are espeak-ng's, for the whole
    // process: they are set again for every call.
    espeak_SetParameter(espeakRATE, settings_.words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, settings_.pitch, 0);
    espeak_SetSynthCallback(CollectSamples);
    std::srand(kNoiseSeed);
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, samples);
    if (result != EE_OK) throw InternalError("espeak-ng could not speak \"" + text + "\"");
}

}  // namespace nlpda_tool
