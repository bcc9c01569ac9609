// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/wav_output.h"

#include <filesystem>
#include <system_error>

#include "audio/samples.h"
#include "input/input_error.h"

namespace nlpda_tool {
namespace {

constexpr std::size_t kNameDigits = 4;
constexpr char kWavExtension[] = ".wav";

void MakeFolder(const std::string &dir) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(dir, error);
    if (error) throw InputError("cannot make the folder " + dir + ": " + error.message());
}

}  // namespace

std::string UtteranceWavName(std::size_t number) {
    // 7 becomes "0007.wav" and 12345 stays "12345.wav".
    std::string digits = std::to_string(number);
    if (digits.size() < kNameDigits) digits.insert(0, kNameDigits - digits.size(), '0');
    return digits + kWavExtension;
}

WavOutput::WavOutput(WavTarget target, VoiceSettings voice) : target_(std::move(target)), voice_(voice) {
    // The file wins when both targets are set; single_ then tells the other methods which way the
    // run goes.
    if (!target_.file.empty())
        single_ = std::make_unique<WavFile>(target_.file, target_.max_data_bytes);
    else
        MakeFolder(target_.dir);
}

void WavOutput::Speak(const SpeechPlan &plan, bool ends_file) {
    if (single_) {
        SpeakInto(plan, *single_);
        return;
    }
    // A file left open by a call with ends_file false is carried on, so the number of its first
    // plan names it.
    if (!open_)
        open_ = std::make_unique<WavFile>(
            (std::filesystem::path(target_.dir) / UtteranceWavName(plan.utterance_number)).string(),
            target_.max_data_bytes);
    SpeakInto(plan, *open_);
    if (!ends_file) return;
    // Commit must come before the reset: destroying an uncommitted WavFile discards its temporary
    // file.
    open_->Commit(voice_.SampleRate());
    open_.reset();
}

void WavOutput::SpeakInto(const SpeechPlan &plan, WavFile &file) {
    for (const SpeechPart &part : plan.parts) {
        if (!part.clause.empty()) {
            samples_.clear();
            voice_.SpeakPhonemes(part.clause, &samples_);
            // With the silence cut off both ends, the gap between phrases is the plan's pause
            // alone.
            file.Append(WithoutSilentEnds(samples_));
        }
        if (part.pause_milliseconds > 0) file.AppendSilence(PauseSamples(part.pause_milliseconds, voice_.SampleRate()));
    }
}

void WavOutput::Finish() {
    // After the reset below, a further call ends here too.
    if (!single_) return;
    single_->Commit(voice_.SampleRate());
    single_.reset();
}

}  // namespace nlpda_tool
