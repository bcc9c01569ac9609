// SPDX-License-Identifier: GPL-3.0-or-later
// Where the speech of a run goes: one WAV file for the whole input (-w), or
// one per utterance in a folder (--wav-dir). Speaks each utterance's plan
// through espeak-ng as it comes, in the order given. One thread at a time
// (the front end's writer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/espeak_voice.h"
#include "audio/speech_plan.h"
#include "audio/wav_file.h"

namespace nlpda_tool {

// The name of the WAV of an utterance in --wav-dir, from its number: 1 is
// "0001.wav"; numbers past 9999 take more digits.
std::string UtteranceWavName(std::size_t number);

struct WavTarget {
    std::string file;                                 // -w FILE; empty: none
    std::string dir;                                  // --wav-dir DIR; empty: none
    std::uint64_t max_data_bytes = kWavMaxDataBytes;  // the limit of each file
};

class WavOutput {
  public:
    // Creates the single file's temporary file, or the folder when it is
    // missing, so that a place that cannot be written stops the run before
    // anything is done; throws InputError then.
    WavOutput(WavTarget target, VoiceSettings voice);

    // Speaks the plan into the single file, or into a file of its own in
    // the folder, which ends with the plan unless ends_file is false: the
    // pieces of a line of --lines, which share its number, fill one file.
    void Speak(const SpeechPlan &plan, bool ends_file = true);

    // Completes the single file (nothing for a folder). Until then its name
    // is untouched; a WavOutput destroyed without Finish leaves it so.
    void Finish();

  private:
    void SpeakInto(const SpeechPlan &plan, WavFile &file);

    WavTarget target_;
    EspeakVoice voice_;
    std::unique_ptr<WavFile> single_;
    std::unique_ptr<WavFile> open_;      // the folder's file that the next plan goes on
    std::vector<std::int16_t> samples_;  // of the phrase being spoken
};

}  // namespace nlpda_tool
