// SPDX-License-Identifier: GPL-3.0-or-later
// nlpda -w and --wav-dir end to end, in process: the WAV it writes, where its
// pauses fall, the same bytes whatever the --jobs, and the errors that leave
// no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/samples.h"
#include "audio/speech_plan.h"
#include "input/input_error.h"
#include "input/sentence_splitter.h"
#include "nlpda/audio/wav_reading.h"
#include "run/options.h"

namespace nlpda_test {
namespace {

// Runs the nlpda command on Danish text and SSML and judges the sound it leaves on disk, then
// checks the option parser directly. Most speech tests go through one path: Spoken runs the
// command in a child process, requires a clean exit and reads the WAV back through SamplesOf,
// which checks the header. Pause tests compare a longer input with a shorter one sample by sample,
// which works because each run starts in a fresh process. Tests of --jobs compare raw file bytes
// instead. The option tests need no sound: Parse and ParseError call the parser in the test
// process itself.
constexpr std::uint32_t kEspeakRate = 22050;

// A file's samples, its header checked against its length.
std::vector<std::int16_t> SamplesOf(const std::filesystem::path &path) {
    // A file shorter than a WAV header fails an expectation in ReadWav and comes back with no
    // samples, so callers must cope with an empty result.
    const WavContents wav = ReadWav(path);
    ExpectConsistentHeader(wav, kEspeakRate);
    return wav.samples;
}

// Every call writes the same out.wav in the folder, so a later call replaces the earlier file; the
// samples are returned by value and stay usable. The options given come before -w and the input.
// The checks are EXPECT because gtest's ASSERT macros only work in functions that return void.
std::vector<std::int16_t> Spoken(const TempFolder &folder, const std::string &input,
                                 std::vector<std::string> options = {}) {
    const std::filesystem::path path = folder / "out.wav";
    options.insert(options.end(), {"-w", path.string(), input});
    const RunResult run = RunNlpda(options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "") << "-w prints nothing without --format";
    return SamplesOf(path);
}

// Fixes the rate at that of the speech and converts to size_t, so that the result compares
// directly with vector sizes. The qualified call reaches the tool's own two-argument function, so
// expected lengths follow its rounding.
std::size_t PauseSamples(std::uint64_t milliseconds) {
    return static_cast<std::size_t>(nlpda_tool::PauseSamples(milliseconds, kEspeakRate));
}

// Root mean square, a measure of loudness over the whole list: silence gives 0. The sum is kept in
// double because squares of up to 2^30 soon outgrow an int, and an empty list returns 0 rather
// than dividing by zero.
double Rms(const std::vector<std::int16_t> &samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The longer input speaks the shorter one's phrases first, then the pause of
// the shorter one's last phrase, then more speech: the pause is there, of
// its whole length, right where that phrase ends.
void ExpectPauseAfterPrefix(const std::vector<std::int16_t> &whole, const std::vector<std::int16_t> &prefix,
                            std::size_t pause) {
    // These two sizes guard the indexing below: whole[prefix.size()] must exist, and speech_end
    // must be at least 1 for speech_end - 1 not to wrap. A failed ASSERT leaves only this helper,
    // not the test that called it.
    ASSERT_GT(whole.size(), prefix.size());
    ASSERT_GT(prefix.size(), pause);
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), whole.begin()))
        << FirstDifference(std::vector<std::int16_t>(whole.begin(), whole.begin() + prefix.size()), prefix);
    // The prefix ends with its pause, so the speech stops that many samples before its end. With a
    // prefix of 30000 samples and a pause of 8820, speech_end is 21180: sample 21179 must sound,
    // 21180 to 29999 must be zero and 30000 must sound again.
    const std::size_t speech_end = prefix.size() - pause;
    EXPECT_NE(whole[speech_end - 1], 0) << "the phrase's speech reaches the pause";
    EXPECT_TRUE(std::all_of(whole.begin() + speech_end, whole.begin() + prefix.size(),
                            [](std::int16_t sample) { return sample == 0; }));
    EXPECT_NE(whole[prefix.size()], 0) << "the next phrase starts at the end of the pause";
}

TEST(Speech, TheRoadSentenceHasItsHeaderSoundAndLongBreak) {
    TempFolder folder;
    // The module's reading: «tre» ends the first phrase (the full stop of
    // «3.»), «maj» the second; each is followed by the long break's pause.
    const std::vector<std::int16_t> kom = Spoken(folder, "Kom du 3. maj?", {"--no-normalise"});
    const std::size_t pause = PauseSamples(nlpda_tool::kLongBreakMilliseconds);
    // One pause inside and one at the end, plus some speech. It also keeps the iterator arithmetic
    // below inside the vector.
    ASSERT_GT(kom.size(), 2 * pause);
    // Only the closing pause is cut off; the one between the phrases stays in and lowers the
    // loudness measured next.
    const std::vector<std::int16_t> speech(kom.begin(), kom.end() - static_cast<std::ptrdiff_t>(pause));
    EXPECT_GT(Rms(speech), 1000.0) << "not silent";
    EXPECT_GT(*std::max_element(speech.begin(), speech.end()), 10000);
    EXPECT_TRUE(std::all_of(kom.end() - static_cast<std::ptrdiff_t>(pause), kom.end(),
                            [](std::int16_t sample) { return sample == 0; }));
    const std::vector<std::int16_t> first_phrase = Spoken(folder, "Kom du tre?", {"--no-normalise"});
    ExpectPauseAfterPrefix(kom, first_phrase, pause);
}

// In the shorter input nothing follows the break, so its file ends with the very pause under test.
// 1250 ms at 22050 samples a second is 27562.5, which is why the expected count comes from the
// tool's conversion.
TEST(Speech, ABreakTimeIsAPauseOfThatTime) {
    TempFolder folder;
    const std::vector<std::int16_t> whole = Spoken(folder, R"(<speak>hej<break time="1.25s"/>med dig</speak>)");
    const std::vector<std::int16_t> prefix = Spoken(folder, R"(<speak>hej<break time="1.25s"/></speak>)");
    ExpectPauseAfterPrefix(whole, prefix, PauseSamples(1250));
}

TEST(Speech, SpeedAndPitchAsEspeakNgTakesThem) {
    TempFolder folder;
    const std::string text = "Hunden løber hurtigt over marken";
    const std::vector<std::int16_t> normal = Spoken(folder, text);
    const std::vector<std::int16_t> fast = Spoken(folder, text, {"-s", "350"});
    const std::vector<std::int16_t> low = Spoken(folder, text, {"-p", "10"});
    const std::size_t pause = PauseSamples(nlpda_tool::kLongBreakMilliseconds);
    // The closing pause is taken off both sides so that only speech is compared. 350 words per
    // minute is twice the default 175, so about half the length is expected, and 0.7 leaves room
    // for sounds that do not shrink evenly.
    EXPECT_LT(static_cast<double>(fast.size() - pause), 0.7 * static_cast<double>(normal.size() - pause));
    // FirstDifference is empty for equal lists, so this requires the lower pitch to change the
    // samples.
    EXPECT_NE(FirstDifference(low, normal), "");
    EXPECT_EQ(FirstDifference(Spoken(folder, text, {"-s", "175", "-p", "50"}), normal), "")
        << "the defaults are espeak-ng's";
}

// Many utterances, enough for several batches of work, with numbers the
// module reads and words the fallback pronounces on whichever thread.
std::string ManyUtterances() {
    std::string text;
    // Each round adds two sentences and a blank line, so 150 rounds make the 300 utterances that
    // the folder test counts. The number is (i * 7) % 1000: it climbs to 994 at i = 142 and goes
    // on from 1 at i = 143.
    for (int i = 0; i < 150; ++i)
        text += "Linje " + std::to_string(i * 7 % 1000) + " siger: hunden løber, katten sover. Hvor er du?\n\n";
    return text;
}

TEST(Speech, EveryNumberOfJobsWritesTheSameBytes) {
    TempFolder folder;
    const std::filesystem::path input = folder / "in.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before nlpda opens it.
    std::ofstream(input) << ManyUtterances();
    std::vector<std::string> files;
    for (const char *jobs : {"1", "3", "8"}) {
        const std::filesystem::path out = folder / (std::string("j") + jobs + ".wav");
        const RunResult run = RunNlpda({"--jobs", jobs, "-f", input.string(), "-w", out.string()});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        files.push_back(ReadBytes(out));
    }
    // Guards against three equal but nearly empty files. At 44100 bytes a second, a million bytes
    // is over 22 seconds of sound.
    EXPECT_GT(files[0].size(), 1000000u);
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(files[1] == files[0]) << "3 jobs";
    EXPECT_TRUE(files[2] == files[0]) << "8 jobs";
}

TEST(Speech, AFolderHoldsAFileForEachUtteranceByNumber) {
    TempFolder folder;
    const std::filesystem::path input = folder / "in.txt";
    std::ofstream(input) << ManyUtterances();
    std::vector<std::vector<std::string>> runs;
    for (const char *jobs : {"1", "4"}) {
        const std::filesystem::path dir = folder / (std::string("lyd") + jobs);  // made by nlpda
        const RunResult run = RunNlpda({"--jobs", jobs, "-f", input.string(), "--wav-dir", dir.string()});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        std::vector<std::string> names;
        std::vector<std::string> contents;
        for (const auto &entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        // A directory is listed in no particular order. Names padded to four digits sort as text
        // in number order, so the contents gathered below line up between the two runs.
        std::sort(names.begin(), names.end());
        // ASSERT, because front() and back() need a list that is not empty.
        ASSERT_EQ(names.size(), 300u);  // two sentences a line
        EXPECT_EQ(names.front(), "0001.wav");
        EXPECT_EQ(names.back(), "0300.wav");
        for (const std::string &name : names) {
            // Called for its header checks alone; the samples are not used.
            SamplesOf(dir / name);
            contents.push_back(ReadBytes(dir / name));
        }
        runs.push_back(contents);
    }
    EXPECT_TRUE(runs[1] == runs[0]);
}

// With --lines a file per input line, by line number: an empty line gives a
// file of no samples, and a line read in pieces one file with all of them.
TEST(Speech, WithLinesAFolderHoldsAFileForEachLine) {
    TempFolder folder;
    const std::filesystem::path input = folder / "in.txt";
    std::string long_line = "hej";
    while (long_line.size() <= 2 * nlpda_tool::kMaxUtteranceBytes) long_line += " ½";
    // Four lines, the last without a newline. The first holds two sentences that must share
    // 0001.wav, the second is empty, and the third is more than twice the utterance limit, so it
    // cannot be read in one piece.
    std::ofstream(input) << "Hej. Du?\n\n" << long_line << " du\nslut";
    std::vector<std::string> runs;
    for (const char *jobs : {"1", "4"}) {
        const std::filesystem::path dir = folder / (std::string("lyd") + jobs);
        const RunResult run = RunNlpda({"--lines", "--jobs", jobs, "-f", input.string(), "--wav-dir", dir.string()});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"0001.wav", "0002.wav", "0003.wav", "0004.wav"}));
        EXPECT_TRUE(SamplesOf(dir / "0002.wav").empty());
        std::string contents;
        for (const std::string &name : names) contents += ReadBytes(dir / name);
        runs.push_back(contents);
    }
    EXPECT_EQ(runs[1], runs[0]);
    // the long line's file holds the speech of its first piece and of its last
    const std::vector<std::int16_t> whole = SamplesOf(folder / "lyd1" / "0003.wav");
    // A file with only the first piece would be about as long as «hej» alone. Half of «du» is
    // enough to show that more was added, without demanding an exact length.
    EXPECT_GT(whole.size(), Spoken(folder, "hej").size() + Spoken(folder, "du").size() / 2);
}

TEST(Speech, WhatCannotBeWrittenStopsWithExitTwoAndLeavesNoFile) {
    TempFolder folder;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string missing = (folder / "no" / "x.wav").string();
    const std::string big = (folder / "big.wav").string();
    // In the third case 100,000 s at 22050 samples of 2 bytes comes to 4,410,000,000 bytes, above
    // the 4,294,967,295 that a 32-bit size field can hold.
    const Case cases[] = {
        {{"-w", missing, "hej"}, "cannot write " + missing + ": No such file or directory"},
        {{"-w", folder.path().string(), "hej"}, "it is a folder"},
        // 100,000 s of pause is more than 4 GiB of samples: refused before any is written.
        {{"-w", big, R"(<speak>hej<break time="100000s"/>du</speak>)"}, "the most a WAV file can hold"},
        {{"-w", big, "--format", "nonsense", "hej"}, "unknown --format"},
    };
    for (const Case &c : cases) {
        const RunResult run = RunNlpda(c.args);
        EXPECT_EQ(run.exit_code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The folder is shared by all cases and must be empty after each one. Names() lists
        // subfolders too, so this also shows that the missing folder «no» was not created.
        EXPECT_TRUE(folder.Names().empty()) << c.message;
    }
}

TEST(Speech, VerboseReportsWhatIsNotSpoken) {
    TempFolder folder;
    const std::string path = (folder / "tak.wav").string();
    const std::string ssml = R"(<speak>hej <phoneme ph="ˈθæ">tak</phoneme></speak>)";
    const RunResult run = RunNlpda({"--verbose", "-w", path, ssml});
    // A phone that cannot be spoken is no failure: the run still succeeds, and the same input
    // without --verbose must leave the error stream empty.
    EXPECT_EQ(run.exit_code, 0);
    const std::string note = "utterance 1: phone «θ» of «tak» has no espeak-ng mnemonic: not spoken";
    EXPECT_NE(run.err.find(note), std::string::npos) << run.err;
    const RunResult quiet = RunNlpda({"-w", path, ssml});
    EXPECT_EQ(quiet.err, "");
}

TEST(Speech, FormatGivenPrintsBesideTheWav) {
    TempFolder folder;
    const RunResult run = RunNlpda({"-w", (folder / "a.wav").string(), "--format", "ipa", "hej"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "ˈhɑjˀ ‖\n");
}

nlpda_tool::Options Parse(std::vector<const char *> args) {
    args.insert(args.begin(), "nlpda");
    return nlpda_tool::ParseOptions(static_cast<int>(args.size()), args.data());
}

// Gives the message of the InputError, or an empty string when the arguments are accepted. A
// wrongly accepted case therefore fails the search for its message; an exception of another type
// passes through to gtest.
std::string ParseError(std::vector<const char *> args) {
    try {
        Parse(std::move(args));
    } catch (const nlpda_tool::InputError &error) {
        return error.what();
    }
    return "";
}

TEST(SpeechOptions, ReadsTheWavAndTheVoice) {
    const nlpda_tool::Options options = Parse({"-w", "a.wav", "-s", "80", "-p", "99", "hej"});
    EXPECT_EQ(options.wav_file, "a.wav");
    EXPECT_EQ(options.voice.words_per_minute, 80);
    EXPECT_EQ(options.voice.pitch, 99);
    // Asking for sound turns printing off unless --format is given too; with no sound output,
    // printing stays on.
    EXPECT_FALSE(options.print);
    EXPECT_EQ(Parse({"--wav=b.wav"}).wav_file, "b.wav");
    EXPECT_EQ(Parse({"--wav-dir", "lyd"}).wav_dir, "lyd");
    EXPECT_TRUE(Parse({"--wav-dir", "lyd", "--format", "table"}).print);
    EXPECT_TRUE(Parse({}).print);
    EXPECT_EQ(Parse({"-w", "a.wav"}).voice.words_per_minute, 175);
    EXPECT_EQ(Parse({"-w", "a.wav"}).voice.pitch, 50);
}

// 79, 451 and 100 lie just outside the ranges, while 80 and 99 are accepted in the test above.
// «-1» must be read as the value of -p, not as another option, and an empty file name gets a
// different message from a missing one.
TEST(SpeechOptions, UsageErrors) {
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"-w", "a.wav", "-s", "79"}, "-s needs a speed in words per minute from 80 to 450, not \"79\""},
        {{"-w", "a.wav", "-s", "451"}, "from 80 to 450"},
        {{"-w", "a.wav", "-s", "fast"}, "from 80 to 450"},
        {{"-w", "a.wav", "-p", "100"}, "-p needs a pitch from 0 to 99, not \"100\""},
        {{"-w", "a.wav", "-p", "-1"}, "-p needs a pitch from 0 to 99"},
        {{"-s", "200", "hej"}, "-s and -p set the voice of -w FILE or --wav-dir DIR"},
        {{"-w", "a.wav", "--wav-dir", "lyd"}, "not both"},
        {{"-w", ""}, "-w needs a file name"},
        {{"--wav-dir="}, "--wav-dir needs a folder name"},
        {{"-w"}, "needs a value"},
    };
    for (const auto &[args, message] : cases) EXPECT_NE(ParseError(args).find(message), std::string::npos) << message;
}

TEST(SpeechOptions, HelpNamesThemWithExamples) {
    const std::string help = nlpda_tool::HelpText();
    for (const char *text : {"-w FILE, --wav FILE", "--wav-dir DIR", "-s N", "-p N", "nlpda -w kom.wav"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace nlpda_test
