// SPDX-License-Identifier: GPL-3.0-or-later
// A signal one thread raises to wake another that waits for input on a file
// descriptor: once raised, fd() is readable, so a poll() that watches it
// returns. It cannot be lowered again.
#pragma once

namespace nlpda_tool {

class StopSignal {
  public:
    // Throws std::system_error when no pipe can be made.
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal &) = delete;
    StopSignal &operator=(const StopSignal &) = delete;

    // Safe from any thread, and more than once.
    void Raise() const;
    // Readable once the signal is raised.
    int fd() const { return read_fd_; }

  private:
    int read_fd_ = -1;
    int write_fd_ = -1;
};

}  // namespace nlpda_tool
