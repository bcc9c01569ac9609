// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from the module's phones to espeak-ng, heard as a whole: for
// the most frequent words of the benchmark corpus whose pronunciation came
// from the espeak-ng fallback (round_trip_words.tsv, made by
// round_trip_words.py), the speech nlpda -w makes from the module's phones
// lasts as long as espeak-ng's own reading of the word, within 5%, silence
// at either end left out. The words the fallback's pronunciation loses
// that length for are listed with the cause, and must stay outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "audio/espeak_voice.h"
#include "audio/samples.h"
#include "nlpda/audio/wav_reading.h"

namespace nlpda_test {
namespace {

constexpr double kTolerance = 0.05;

// Words whose fallback pronunciation keeps less than espeak-ng said, so that
// no mnemonic of the module's phones can give its length back.
const std::map<std::string, const char *> kFallbackLosses = {
    {"the", "espeak-ng reads it with its English voice; the pronunciation keeps no change of language"},
    {"i", "espeak-ng speaks a pause before the vowel, which the fallback drops"},
    {"en", "espeak-ng gives the word stød and stresses it alone; the fallback has it unstressed, so without stød"},
    {"afslut", "the fallback drops the stød espeak-ng gives the unstressed u"},
};

std::vector<std::string> RoundTripWords() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "round_trip_words.tsv");
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') words.push_back(line.substr(0, line.find('\t')));
    return words;
}

std::size_t SpeechLength(const std::vector<std::int16_t> &samples) {
    return nlpda_tool::WithoutSilentEnds(samples).size();
}

struct Measured {
    std::string word;
    std::size_t ours = 0;
    std::size_t espeak = 0;
    double ratio = 0;
};

TEST(RoundTrip, OurMnemonicsLastAsLongAsEspeakNgsOwnReading) {
    const std::vector<std::string> words = RoundTripWords();
    ASSERT_EQ(words.size(), 50u);
    TempFolder folder;
    std::vector<Measured> measured;
    // Each reading is the first speech of a process of its own.
    for (const std::string &word : words) {
        const std::filesystem::path path = folder / "word.wav";
        const RunResult run = RunNlpda({"-w", path.string(), "--", word});
        ASSERT_EQ(run.exit_code, 0) << word << ": " << run.err;
        Measured m{word, SpeechLength(ReadWav(path).samples)};
        const RunResult own = RunApart([&](std::ostream &out, std::ostream &) {
            std::vector<std::int16_t> samples;
            nlpda_tool::EspeakVoice(nlpda_tool::VoiceSettings{}).SpeakText(word, &samples);
            out << SpeechLength(samples);
            return 0;
        });
        ASSERT_EQ(own.exit_code, 0) << word;
        m.espeak = std::stoul(own.out);
        ASSERT_GT(m.espeak, 0u) << m.word;
        m.ratio = static_cast<double>(m.ours) / static_cast<double>(m.espeak);
        measured.push_back(m);
    }

    std::vector<double> ratios;
    const Measured *worst = &measured.front();
    const Measured *worst_kept = nullptr;
    for (const Measured &m : measured) {
        const bool loss = kFallbackLosses.count(m.word) > 0;
        std::printf("%-14s espeak-ng %6zu ours %6zu ratio %.3f%s\n", m.word.c_str(), m.espeak, m.ours, m.ratio,
                    loss ? "  (fallback loss)" : "");
        ratios.push_back(m.ratio);
        if (std::abs(m.ratio - 1) > std::abs(worst->ratio - 1)) worst = &m;
        if (!loss && (worst_kept == nullptr || std::abs(m.ratio - 1) > std::abs(worst_kept->ratio - 1)))
            worst_kept = &m;
        if (loss) {
            EXPECT_GT(std::abs(m.ratio - 1), kTolerance) << m.word << " is no longer a loss: take it off the list";
            continue;
        }
        EXPECT_NEAR(m.ratio, 1.0, kTolerance)
            << m.word << ": " << m.ours << " samples against espeak-ng's " << m.espeak;
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
    std::printf("median ratio %.4f; worst %s %.4f; worst but the fallback's losses %s %.4f\n", median,
                worst->word.c_str(), worst->ratio, worst_kept->word.c_str(), worst_kept->ratio);
    RecordProperty("median_ratio", std::to_string(median));
    RecordProperty("worst_word", worst->word + " " + std::to_string(worst->ratio));
    EXPECT_NEAR(median, 1.0, kTolerance);
}

}  // namespace
}  // namespace nlpda_test
