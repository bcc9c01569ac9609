// SPDX-License-Identifier: GPL-3.0-or-later
// Speech from espeak-ng's Danish voice, as 16-bit mono samples at its own
// rate. espeak-ng is started by the first call that needs it, not before;
// every call holds espeak-ng's process-wide lock (lexicon/espeak_engine.h),
// so a voice may be used from any thread, one call at a time in effect.
//
// espeak-ng's wave generator carries state from one call to the next, which
// no call of its interface resets (and it cannot be started twice): the same
// clause comes out a little differently, by a few samples in length, after
// different ones. The speech of a run is the same for the same input because
// the front end speaks its utterances in input order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/voice_settings.h"

namespace nlpda_tool {

class EspeakVoice {
  public:
    explicit EspeakVoice(VoiceSettings settings) : settings_(settings) {}

    // Samples per second. Throws InternalError when espeak-ng cannot be started.
    int SampleRate() const;

    // Appends espeak-ng's speech for a clause of phoneme mnemonics between
    // [[ and ]] (a SpeechPart's clause) to *samples, without a pause after it.
    void SpeakPhonemes(const std::string &clause, std::vector<std::int16_t> *samples) const;

    // Appends espeak-ng's own reading of UTF-8 text, as its command line
    // reads it, a sentence's pause at the end.
    void SpeakText(const std::string &text, std::vector<std::int16_t> *samples) const;

  private:
    void Speak(const std::string &text, unsigned int flags, std::vector<std::int16_t> *samples) const;

    VoiceSettings settings_;
};

}  // namespace nlpda_tool
