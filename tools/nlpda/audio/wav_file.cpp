// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/wav_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "input/input_error.h"

namespace nlpda_tool {
namespace {

// 12 bytes of RIFF head, 8 + 16 of format chunk and 8 of data chunk head.
constexpr std::size_t kHeaderBytes = 44;
constexpr std::uint32_t kFormatChunkBytes = 16;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kMonoChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerSample = kBitsPerSample / 8;
// What the RIFF size counts besides the samples: "WAVE", the format chunk
// and the data chunk's head.
constexpr std::uint32_t kRiffBytesBeforeData = kHeaderBytes - 8;
constexpr int kNewFileMode = 0666;  // less the umask, as for any new file
// Counted in samples, so a full block is 8192 bytes.
constexpr std::size_t kSilenceBlock = 4096;
constexpr std::size_t kWriteBuffer = 1 << 16;

// Temporary names differ between calls of one process, and the process id
// tells apart those of processes writing beside the same name.
std::string TemporaryName(const std::string &path) {
    static std::atomic<unsigned> counter{0};
    return path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Writes the lowest byte first and moves *at past the field: 22050 (0x5622) in 4 bytes is 22 56 00
// 00.
void PutLittleEndian(std::uint32_t value, std::size_t bytes, std::array<unsigned char, kHeaderBytes> *header,
                     std::size_t *at) {
    for (std::size_t i = 0; i < bytes; ++i) (*header)[(*at)++] = static_cast<unsigned char>(value >> (8 * i));
}

// The array has five elements because a four-letter literal ends in a null, which is not written.
void PutTag(const char (&tag)[5], std::array<unsigned char, kHeaderBytes> *header, std::size_t *at) {
    for (std::size_t i = 0; i < 4; ++i) (*header)[(*at)++] = static_cast<unsigned char>(tag[i]);
}

// The position moves on with each Put call, so the order and widths of the calls are the file's
// layout; together they fill all 44 bytes.
std::array<unsigned char, kHeaderBytes> Header(std::uint32_t data_bytes, std::uint32_t sample_rate) {
    std::array<unsigned char, kHeaderBytes> header{};
    std::size_t at = 0;
    PutTag("RIFF", &header, &at);
    PutLittleEndian(kRiffBytesBeforeData + data_bytes, 4, &header, &at);
    PutTag("WAVE", &header, &at);
    PutTag("fmt ", &header, &at);
    PutLittleEndian(kFormatChunkBytes, 4, &header, &at);
    PutLittleEndian(kPcmFormat, 2, &header, &at);
    PutLittleEndian(kMonoChannels, 2, &header, &at);
    PutLittleEndian(sample_rate, 4, &header, &at);
    PutLittleEndian(sample_rate * kMonoChannels * kBytesPerSample, 4, &header, &at);  // bytes per second
    PutLittleEndian(kMonoChannels * kBytesPerSample, 2, &header, &at);                // bytes per frame
    PutLittleEndian(kBitsPerSample, 2, &header, &at);
    PutTag("data", &header, &at);
    PutLittleEndian(data_bytes, 4, &header, &at);
    return header;
}

}  // namespace

WavFile::WavFile(std::string path, std::uint64_t max_data_bytes)
    : path_(std::move(path)), max_data_bytes_(max_data_bytes) {
    std::error_code ignored;
    // Asked at the start because the rename in Commit would otherwise fail on a folder after all
    // the speech had been made. An error in the check itself counts as "no folder" and is left to
    // open below.
    if (std::filesystem::is_directory(path_, ignored)) throw InputError("cannot write " + path_ + ": it is a folder");
    int fd = -1;
    do {
        temporary_ = TemporaryName(path_);
        // O_EXCL refuses a name that already exists, so a file left there is not overwritten; the
        // loop then tries the next counter value.
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) {
        const int error = errno;
        // No file was created, so there is no name to remember for unlinking.
        temporary_.clear();
        throw InputError("cannot write " + path_ + ": " + std::strerror(error));
    }
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = errno;
        ::close(fd);
        // The destructor does not run when the constructor throws, so Fail has to remove the
        // temporary file itself. The descriptor is closed by hand above because Discard knows only
        // file_.
        Fail(std::strerror(error));
    }
    // Must come before the first write to the stream.
    std::setvbuf(file_, nullptr, _IOFBF, kWriteBuffer);
    // Holds the header's place with zeros, since the data size is not known until Commit.
    const std::array<unsigned char, kHeaderBytes> placeholder{};
    Write(placeholder.data(), placeholder.size());
}

WavFile::~WavFile() { Discard(); }

// Clears what it has released, so a second call, such as the destructor's after Fail, does
// nothing. After a Commit that succeeded there is also nothing left to close or unlink.
void WavFile::Discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void WavFile::Fail(const std::string &what) {
    Discard();
    throw InputError("cannot write " + path_ + ": " + what);
}

void WavFile::Reserve(std::uint64_t count) {
    // Dividing the room left avoids the overflow that count * 2 could have. The subtraction cannot
    // wrap, as data_bytes_ grows only after this check. With a limit of 10 and 4 bytes written, 3
    // samples fit and 4 do not.
    if (count > (max_data_bytes_ - data_bytes_) / kBytesPerSample)
        Fail("the speech would pass the most a WAV file can hold (" + std::to_string(max_data_bytes_) +
             " bytes of samples: 4 GiB less the header); --wav-dir DIR makes a file per utterance");
}

void WavFile::Write(const void *bytes, std::size_t size) {
    if (size > 0 && std::fwrite(bytes, 1, size, file_) != size) Fail(std::strerror(errno));
}

void WavFile::Append(std::span<const std::int16_t> samples) {
    Reserve(samples.size());
    // Here the samples already lie in memory in the file's byte order; otherwise each is split,
    // low byte first, so 0x1234 becomes 34 12.
    if constexpr (std::endian::native == std::endian::little) {
        Write(samples.data(), samples.size_bytes());
    } else {
        std::vector<unsigned char> bytes;
        bytes.reserve(samples.size_bytes());
        for (const std::int16_t sample : samples) {
            const auto value = static_cast<std::uint16_t>(sample);
            bytes.push_back(static_cast<unsigned char>(value & 0xFF));
            bytes.push_back(static_cast<unsigned char>(value >> 8));
        }
        Write(bytes.data(), bytes.size());
    }
    data_bytes_ += samples.size_bytes();
}

void WavFile::AppendSilence(std::uint64_t count) {
    Reserve(count);
    static constexpr std::array<std::int16_t, kSilenceBlock> kSilence{};
    for (std::uint64_t left = count; left > 0;) {
        const std::size_t block = left < kSilenceBlock ? static_cast<std::size_t>(left) : kSilenceBlock;
        Write(kSilence.data(), block * sizeof(std::int16_t));
        left -= block;
    }
    data_bytes_ += count * kBytesPerSample;
}

void WavFile::Commit(int sample_rate) {
    // The cast keeps the whole size as long as the limit is no more than kWavMaxDataBytes.
    const std::array<unsigned char, kHeaderBytes> header =
        Header(static_cast<std::uint32_t>(data_bytes_), static_cast<std::uint32_t>(sample_rate));
    // Also flushes the samples still buffered, then goes back to the placeholder.
    if (std::fseek(file_, 0, SEEK_SET) != 0) Fail(std::strerror(errno));
    Write(header.data(), header.size());
    std::FILE *file = file_;
    // Cleared before fclose, which ends the stream even when it fails; otherwise Discard, called
    // by Fail, would close it a second time.
    file_ = nullptr;
    if (std::fclose(file) != 0) Fail(std::strerror(errno));
    // Renamed after the close, so all bytes have been handed over before the name points to them.
    // On failure Fail removes the temporary file.
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(std::strerror(errno));
    // The temporary name is gone now; empty, it gives the destructor nothing to unlink.
    temporary_.clear();
}

}  // namespace nlpda_tool
