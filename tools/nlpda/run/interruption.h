// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT and SIGTERM, caught so that a run ends between utterances: the one
// being written is finished and flushed, and the process exits with 128 plus
// the signal's number (130, 143) and no partial line. A second such signal
// ends the process at once, as it would without the handlers.
//
// CatchInterrupts is called once by main() before any other thread starts;
// the rest may be called on any thread.
#pragma once

#include <exception>

namespace nlpda_tool {

// The run was asked to stop by a signal.
class Interrupted : public std::exception {
  public:
    explicit Interrupted(int signal) : signal_(signal) {}
    int signal() const { return signal_; }
    const char *what() const noexcept override { return "interrupted"; }

  private:
    int signal_;
};

// Installs the handlers; where no pipe can be made for them, the signals
// keep their default action.
void CatchInterrupts();

// The signal that arrived, or 0.
int InterruptSignal();

// A descriptor that turns readable once a signal has arrived, for a poll()
// that waits for input; -1 until CatchInterrupts.
int InterruptDescriptor();

// Throws Interrupted once a signal has arrived.
void ThrowIfInterrupted();

}  // namespace nlpda_tool
