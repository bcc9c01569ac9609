// SPDX-License-Identifier: GPL-3.0-or-later
// For the speech tests: a WAV file read back as its header says, every
// field checked against the bytes that are there, and nlpda run in process.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "run/front_end.h"

namespace nlpda_test {

struct WavContents {
    std::uint32_t riff_bytes = 0;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
    std::uint32_t byte_rate = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits = 0;
    std::uint32_t data_bytes = 0;
    std::size_t file_bytes = 0;
    std::vector<std::int16_t> samples;  // the data chunk as it is in the file
};

inline std::string ReadBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::uint32_t LittleEndian(const std::string &bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// The file's header fields and samples; the fixed parts of a 44-byte PCM
// header are checked on the way.
inline WavContents ReadWav(const std::filesystem::path &path) {
    const std::string bytes = ReadBytes(path);
    WavContents wav;
    wav.file_bytes = bytes.size();
    EXPECT_GE(bytes.size(), 44u) << path;
    if (bytes.size() < 44) return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    wav.riff_bytes = LittleEndian(bytes, 4, 4);
    wav.format = static_cast<std::uint16_t>(LittleEndian(bytes, 20, 2));
    wav.channels = static_cast<std::uint16_t>(LittleEndian(bytes, 22, 2));
    wav.sample_rate = LittleEndian(bytes, 24, 4);
    wav.byte_rate = LittleEndian(bytes, 28, 4);
    wav.block_align = static_cast<std::uint16_t>(LittleEndian(bytes, 32, 2));
    wav.bits = static_cast<std::uint16_t>(LittleEndian(bytes, 34, 2));
    wav.data_bytes = LittleEndian(bytes, 40, 4);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
    return wav;
}

// The header agrees with itself and with the length of the file: 16-bit mono
// PCM, the RIFF size and the data size counting exactly the bytes there are.
inline void ExpectConsistentHeader(const WavContents &wav, std::uint32_t sample_rate) {
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.sample_rate, sample_rate);
    EXPECT_EQ(wav.byte_rate, sample_rate * 2);
    EXPECT_EQ(wav.block_align, 2);
    EXPECT_EQ(wav.data_bytes, wav.file_bytes - 44);
    EXPECT_EQ(wav.riff_bytes, wav.file_bytes - 8);
    EXPECT_EQ(wav.samples.size() * 2, wav.data_bytes);
}

// A folder of the test's own, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "nlpda_audio_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }
    // The names of what the folder holds, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

struct RunResult {
    int exit_code = 0;
    std::string out;
    std::string err;
};

// What was written to the file descriptor, from its start.
inline std::string ReadBack(int fd) {
    std::string text;
    ::lseek(fd, 0, SEEK_SET);
    char block[4096];
    for (ssize_t got; (got = ::read(fd, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(got));
    return text;
}

// body(out, err), which returns an exit code, in a child process forked
// from the test: espeak-ng's speech depends on what it said before in the
// process (by whole milliseconds in length), so every run starts afresh,
// as every command does.
template <typename Body>
RunResult RunApart(Body body) {
    std::FILE *out_file = std::tmpfile();
    std::FILE *err_file = std::tmpfile();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = body(out, err);
        const std::string out_text = out.str();
        const std::string err_text = err.str();
        const bool written =
            ::write(fileno(out_file), out_text.data(), out_text.size()) == static_cast<ssize_t>(out_text.size()) &&
            ::write(fileno(err_file), err_text.data(), err_text.size()) == static_cast<ssize_t>(err_text.size());
        ::_exit(written ? code : 99);
    }
    RunResult result;
    int status = 0;
    EXPECT_GT(child, 0) << "fork";
    if (child > 0) ::waitpid(child, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBack(fileno(out_file));
    result.err = ReadBack(fileno(err_file));
    std::fclose(out_file);
    std::fclose(err_file);
    return result;
}

// nlpda with these arguments, as a process of its own.
inline RunResult RunNlpda(std::vector<std::string> args) {
    args.insert(args.begin(), "nlpda");
    std::vector<const char *> argv;
    for (const std::string &arg : args) argv.push_back(arg.c_str());
    return RunApart([&](std::ostream &out, std::ostream &err) {
        return nlpda_tool::RunFrontEnd(static_cast<int>(argv.size()), argv.data(), out, err);
    });
}

// Where two sample lists first differ, for a message that does not print
// them whole; empty when they are equal.
inline std::string FirstDifference(const std::vector<std::int16_t> &a, const std::vector<std::int16_t> &b) {
    if (a == b) return "";
    const auto [in_a, in_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(in_a - a.begin());
}

}  // namespace nlpda_test
