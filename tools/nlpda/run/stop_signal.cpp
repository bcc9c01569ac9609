// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/stop_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nlpda_tool {
namespace {

constexpr char kWakeByte = 1;

}  // namespace

StopSignal::StopSignal() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    read_fd_ = fds[0];
    write_fd_ = fds[1];
}

StopSignal::~StopSignal() {
    close(read_fd_);
    close(write_fd_);
}

// The byte is never read, so after the first one the pipe stays readable; a
// full pipe (EAGAIN) is as raised as it can be.
void StopSignal::Raise() const {
    while (write(write_fd_, &kWakeByte, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace nlpda_tool
