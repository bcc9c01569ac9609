// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace nlpda_tool {
namespace {

// Collects a stream's bytes in a 64 KiB buffer and writes them to a file descriptor, throwing
// OutputError when a write fails. overflow, xsputn and sync empty the buffer through
// WriteBuffered, and WriteAll repeats write until the bytes are out. CheckedOutput ties the buffer
// to an ostream that lets the error through to the caller.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
constexpr char kWhat[] = "cannot write output: ";

}  // namespace

OutputError::OutputError(int error_number)
    : std::runtime_error(kWhat + std::string(std::strerror(error_number))), error_number_(error_number) {}

// A write to a closed pipe returns EPIPE only if SIGPIPE does not end the process first.
bool OutputError::reader_gone() const { return error_number_ == EPIPE; }

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// The buffer is emptied before anything is thrown, so that a later flush
// (the owner's, after the failure is reported) does not write it again.
void DescriptorBuffer::WriteBuffered() {
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    WriteAll(buffer_.data(), count);
}

void DescriptorBuffer::WriteAll(const char *data, std::size_t count) const {
    while (count > 0) {
        const ssize_t written = write(fd_, data, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw OutputError(errno);
        }
        // Without this a write that takes nothing would loop for ever.
        if (written == 0) throw OutputError(EIO);
        data += written;
        count -= static_cast<std::size_t>(written);
    }
}

// With c as end of file this only empties the buffer; not_eof then still returns a value that
// means success.
DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    WriteBuffered();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

// What does not fit in the buffer goes out at once, without a copy.
std::streamsize DescriptorBuffer::xsputn(const char *data, std::streamsize count) {
    const auto bytes = static_cast<std::size_t>(count);
    if (bytes <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, bytes);
        pbump(static_cast<int>(count));
        return count;
    }
    // Bytes already buffered must go out first to keep the order.
    WriteBuffered();
    if (bytes < buffer_.size()) {
        std::memcpy(pptr(), data, bytes);
        pbump(static_cast<int>(count));
    } else {
        WriteAll(data, bytes);
    }
    return count;
}

int DescriptorBuffer::sync() {
    WriteBuffered();
    return 0;
}

CheckedOutput::CheckedOutput(int fd) : std::ostream(nullptr), buffer_(fd) {
    // The base is built before buffer_, so it starts with no buffer and badbit set. rdbuf clears
    // that state; calling exceptions first would throw.
    rdbuf(&buffer_);
    exceptions(std::ios::badbit);
}

void ThrowIfUnwritten(const std::ostream &out) {
    if (!out) throw OutputError(EIO);
}

}  // namespace nlpda_tool
