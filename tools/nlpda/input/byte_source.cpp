// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/byte_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

#include "input/input_error.h"
#include "run/interruption.h"

namespace nlpda_tool {
namespace {

// Hands out input bytes a block at a time from a descriptor, an istream, a string, or a saved
// prefix followed by another source; a Read of 0 means the end. A descriptor that is no regular
// file is polled before it is read, so that a stop signal or an interrupt can end the wait. Two
// helpers loop over Read: ReadUntilDecided gathers a head that PrefixedSource can serve again, and
// ReadAll collects everything up to a limit.
constexpr std::size_t kReadAllBlock = 1 << 16;
constexpr std::size_t kHeadBlock = 4096;

// No size for a pipe, a terminal or a failed fstat. The answer also decides whether WaitForInput
// polls, since it skips the poll once a size is known.
std::optional<std::uint64_t> RegularFileSize(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace

FileSource::FileSource(int fd, bool owned, std::string name)
    : fd_(fd), owned_(owned), name_(std::move(name)), size_(RegularFileSize(fd)) {}

FileSource::FileSource(FileSource &&other) noexcept
    : fd_(other.fd_), owned_(other.owned_), name_(std::move(other.name_)), size_(other.size_) {
    // Only one of the two may close the descriptor, so the moved-from source gives up ownership.
    // The stop signal is not carried over: StopOn has to be called after the move.
    other.owned_ = false;
}

FileSource::~FileSource() {
    if (owned_) close(fd_);
}

FileSource FileSource::Open(const std::string &path) {
    if (path == kStandardInputPath) return Stdin();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw InputError(path + ": cannot be opened: " + std::strerror(errno));
    struct stat info {};
    // Opening a directory read-only succeeds, so without this test the error would come only at
    // the first read. No FileSource owns the descriptor yet, hence the close before the throw.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        throw InputError(path + ": is a directory");
    }
    return FileSource(fd, true, path);
}

FileSource FileSource::Stdin() { return FileSource(STDIN_FILENO, false, kStandardInputName); }

// A regular file never keeps a read waiting, so it is read without a poll.
bool FileSource::WaitForInput() const {
    const int interrupt = InterruptDescriptor();
    if (size_ || (stop_ == nullptr && interrupt < 0)) return true;
    // poll passes over negative descriptors and leaves their revents at 0, so a missing stop
    // signal or interrupt keeps its slot and the indexes below stay fixed.
    pollfd watched[] = {{fd_, POLLIN, 0}, {stop_ != nullptr ? stop_->fd() : -1, POLLIN, 0}, {interrupt, POLLIN, 0}};
    for (;;) {
        if (poll(watched, std::size(watched), -1) >= 0) {
            // An interrupt goes before a stop, and a stop before waiting input. Testing for any
            // event, not just POLLIN, lets a hung-up pipe count as ready, so that the read can
            // report its end.
            if (watched[2].revents != 0) ThrowIfInterrupted();
            if (watched[1].revents != 0) return false;
            if (watched[0].revents != 0) return true;
            continue;
        }
        if (errno != EINTR) throw InputError(name_ + ": cannot be read: " + std::strerror(errno));
        ThrowIfInterrupted();
    }
}

std::size_t FileSource::Read(char *buffer, std::size_t capacity) {
    // Needed apart from the poll: a regular file returns from WaitForInput at once and would
    // otherwise be read on after an interrupt.
    ThrowIfInterrupted();
    if (!WaitForInput()) return 0;
    for (;;) {
        const ssize_t got = read(fd_, buffer, capacity);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw InputError(name_ + ": cannot be read: " + std::strerror(errno));
        ThrowIfInterrupted();
    }
}

std::size_t StreamSource::Read(char *buffer, std::size_t capacity) {
    std::streambuf *bytes = in_.rdbuf();
    if (bytes == nullptr) return 0;
    // Goes straight to the stream buffer, which leaves the istream's own state flags untouched.
    const std::streamsize got = bytes->sgetn(buffer, static_cast<std::streamsize>(capacity));
    if (got < 0) throw InputError(name_ + ": cannot be read");
    return static_cast<std::size_t>(got);
}

std::size_t StringSource::Read(char *buffer, std::size_t capacity) {
    // Becomes 0 once the text is used up, which is the end: 10 bytes read with a capacity of 4
    // come as 4, 4, 2, 0.
    const std::size_t count = std::min(capacity, text_.size() - at_);
    std::memcpy(buffer, text_.data() + at_, count);
    at_ += count;
    return count;
}

std::size_t PrefixedSource::Read(char *buffer, std::size_t capacity) {
    if (at_ == prefix_.size()) return rest_.Read(buffer, capacity);
    // A read never spans the prefix and the rest. It comes up short at the seam instead, so bytes
    // already at hand are not held back by a wait for more.
    const std::size_t count = std::min(capacity, prefix_.size() - at_);
    std::memcpy(buffer, prefix_.data() + at_, count);
    at_ += count;
    return count;
}

void ReadUntilDecided(ByteSource &source, std::string *head,
                      const std::function<void(const std::string &head, bool *undecided)> &decide) {
    std::string block(kHeadBlock, '\0');
    bool undecided = true;
    while (undecided) {
        const std::size_t got = source.Read(block.data(), block.size());
        head->append(block, 0, got);
        // Runs after the empty last read too, so decide sees even an empty input at least once,
        // and the loop can end with the question still open.
        decide(*head, &undecided);
        if (got == 0) break;
    }
}

std::string ReadAll(ByteSource &source, std::size_t max_bytes) {
    std::string all;
    // A file of known size is taken in one allocation rather than grown into.
    if (const std::optional<std::uint64_t> size = source.Size(); size && *size < max_bytes)
        all.reserve(static_cast<std::size_t>(*size));
    std::string block(kReadAllBlock, '\0');
    while (const std::size_t got = source.Read(block.data(), block.size())) {
        // Tested before the append, so the text never grows past the limit: with a limit of 100
        // and 60 bytes held, 40 more are taken and 41 throw.
        if (all.size() + got > max_bytes)
            throw InputError(source.name() + ": larger than " + std::to_string(max_bytes) + " bytes");
        all.append(block, 0, got);
    }
    return all;
}

}  // namespace nlpda_tool
