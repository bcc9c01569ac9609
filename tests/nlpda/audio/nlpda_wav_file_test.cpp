// SPDX-License-Identifier: GPL-3.0-or-later
// WAV files as the speech of -w writes them: the header and the length agree,
// and no half-written file is ever left under the name, whatever stops the
// writing.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "audio/samples.h"
#include "audio/wav_file.h"
#include "audio/wav_output.h"
#include "input/input_error.h"
#include "nlpda/audio/wav_reading.h"

namespace nlpda_tool {
namespace {

using nlpda_test::ReadBytes;
using nlpda_test::ReadWav;
using nlpda_test::TempFolder;

constexpr int kRate = 22050;

std::vector<std::int16_t> Ramp(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(i * 37 % 65536 - 32768);
    return samples;
}

TEST(WavFile, HeaderAndLengthAgreeForEverySize) {
    TempFolder folder;
    // Nothing, one sample, and more than the write buffer and the silence block hold.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{40000}}) {
        const std::string path = (folder / ("ramp" + std::to_string(count) + ".wav")).string();
        const std::vector<std::int16_t> samples = Ramp(count);
        WavFile file(path);
        file.Append(samples);
        file.AppendSilence(5000);
        file.Append(samples);
        EXPECT_EQ(file.sample_count(), 2 * count + 5000);
        file.Commit(kRate);
        const nlpda_test::WavContents wav = ReadWav(path);
        nlpda_test::ExpectConsistentHeader(wav, kRate);
        std::vector<std::int16_t> expected = samples;
        expected.insert(expected.end(), 5000, 0);
        expected.insert(expected.end(), samples.begin(), samples.end());
        EXPECT_EQ(wav.samples, expected) << count;
    }
    // Only the committed files: no temporary one is left beside them.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ramp0.wav", "ramp1.wav", "ramp3.wav", "ramp40000.wav"}));
}

TEST(WavFile, UntilCommittedTheNameKeepsWhatItHeld) {
    TempFolder folder;
    const std::string path = (folder / "old.wav").string();
    {
        WavFile old(path);
        old.Append(Ramp(10));
        old.Commit(kRate);
    }
    const std::string before = ReadBytes(path);
    {
        WavFile unfinished(path);
        unfinished.Append(Ramp(1000));
        EXPECT_EQ(ReadBytes(path), before);
    }  // dropped without Commit, as when the run fails
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.wav"});
}

TEST(WavFile, RefusesToPassItsLimitBeforeWritingAndLeavesNothing) {
    TempFolder folder;
    const std::string path = (folder / "full.wav").string();
    WavFile file(path, 100);  // bytes of samples: 50 samples
    file.Append(Ramp(40));
    EXPECT_THROW(file.AppendSilence(11), InputError);
    EXPECT_TRUE(folder.Names().empty());
    WavFile other(path, 100);
    other.AppendSilence(50);  // exactly the limit is allowed
    EXPECT_THROW(other.Append(Ramp(1)), InputError);
    EXPECT_TRUE(folder.Names().empty());
}

TEST(WavFile, TheFormatsLimitCountsTheHeader) {
    // The RIFF size field holds 36 + the sample bytes; the samples come in pairs of bytes.
    EXPECT_EQ(kWavMaxDataBytes, 0xFFFFFFFFull - 36 - 1);
    EXPECT_EQ(kWavMaxDataBytes % 2, 0u);
    // A pause past it is refused by its count, not written first.
    TempFolder folder;
    WavFile file((folder / "long.wav").string());
    EXPECT_THROW(file.AppendSilence(kWavMaxDataBytes / 2 + 1), InputError);
}

TEST(WavFile, APlaceThatCannotBeWrittenFailsAtOnceWithItsName) {
    TempFolder folder;
    const std::string missing = (folder / "no" / "such" / "x.wav").string();
    try {
        WavFile file(missing);
        ADD_FAILURE() << "no error";
    } catch (const InputError &error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    EXPECT_THROW(WavFile file(folder.path().string()), InputError);  // a folder
    EXPECT_TRUE(folder.Names().empty());
}

TEST(WavOutput, NamesUtteranceFilesByNumber) {
    EXPECT_EQ(UtteranceWavName(1), "0001.wav");
    EXPECT_EQ(UtteranceWavName(42), "0042.wav");
    EXPECT_EQ(UtteranceWavName(9999), "9999.wav");
    EXPECT_EQ(UtteranceWavName(12345), "12345.wav");
}

TEST(Samples, SilentEndsAreTheZerosAtEitherEnd) {
    const std::vector<std::int16_t> samples = {0, 0, 5, 0, -3, 0};
    const std::span<const std::int16_t> voiced = WithoutSilentEnds(samples);
    EXPECT_EQ(std::vector<std::int16_t>(voiced.begin(), voiced.end()), (std::vector<std::int16_t>{5, 0, -3}));
    EXPECT_TRUE(WithoutSilentEnds(std::vector<std::int16_t>(7, 0)).empty());
    EXPECT_TRUE(WithoutSilentEnds({}).empty());
}

TEST(Samples, PausesCountWholeSamples) {
    EXPECT_EQ(PauseSamples(0, kRate), 0u);
    EXPECT_EQ(PauseSamples(400, kRate), 8820u);
    EXPECT_EQ(PauseSamples(1, kRate), 22u);  // 22.05
    EXPECT_EQ(PauseSamples(2500, kRate), 55125u);
    EXPECT_EQ(PauseSamples(~0ull, kRate), ~0ull);  // too long for any count: the largest
}

}  // namespace
}  // namespace nlpda_tool
