// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file of 16-bit mono PCM, written to a temporary file beside its name
// and renamed onto the name only when complete, so that no half-written WAV
// ever stands under it: whatever stops the writing (an error, a throw, the
// run ending early) leaves the name as it was and no temporary file. One
// thread at a time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace nlpda_tool {

// The most sample bytes a WAV file holds: its RIFF chunk's 32-bit size counts
// them and the 36 bytes of header after that size, and samples are 2 bytes.
inline constexpr std::uint64_t kWavMaxDataBytes = (0xFFFFFFFFull - 36) & ~1ull;

class WavFile {
  public:
    // Creates the temporary file; throws InputError, naming the path and
    // why, when it cannot. max_data_bytes: the limit Append refuses to pass.
    explicit WavFile(std::string path, std::uint64_t max_data_bytes = kWavMaxDataBytes);
    ~WavFile();
    WavFile(const WavFile &) = delete;
    WavFile &operator=(const WavFile &) = delete;

    // Each throws InputError when the samples would pass the limit, before
    // writing any of them, or when they cannot be written.
    void Append(std::span<const std::int16_t> samples);
    void AppendSilence(std::uint64_t count);

    std::uint64_t sample_count() const { return data_bytes_ / sizeof(std::int16_t); }

    // Writes the header for sample_rate, closes the file and renames it onto
    // the path; throws InputError when that cannot be done.
    void Commit(int sample_rate);

  private:
    void Reserve(std::uint64_t count);
    void Write(const void *bytes, std::size_t size);
    [[noreturn]] void Fail(const std::string &what);
    void Discard();

    std::string path_;
    std::string temporary_;
    std::uint64_t max_data_bytes_;
    std::uint64_t data_bytes_ = 0;
    std::FILE *file_ = nullptr;
};

}  // namespace nlpda_tool
