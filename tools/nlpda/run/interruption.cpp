// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/interruption.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace nlpda_tool {
namespace {

constexpr int kCaughtSignals[] = {SIGINT, SIGTERM};
constexpr char kWakeByte = 1;

// What the handler may touch: a lock-free atomic and a pipe's write end.
std::atomic<int> caught_signal{0};
int wake_read_fd = -1;
int wake_write_fd = -1;
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch lock-free atomics");

void OnSignal(int signal) {
    const int saved_errno = errno;
    int none = 0;
    caught_signal.compare_exchange_strong(none, signal);
    // A full pipe is as raised as it can be.
    [[maybe_unused]] const ssize_t ignored = write(wake_write_fd, &kWakeByte, 1);
    errno = saved_errno;
}

}  // namespace

void CatchInterrupts() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wake_read_fd = fds[0];
    wake_write_fd = fds[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls let a write that is under way finish; a poll() is
    // never restarted, so a wait for input ends. The second signal is not
    // caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kCaughtSignals) sigaction(signal, &action, nullptr);
}

int InterruptSignal() { return caught_signal.load(); }

int InterruptDescriptor() { return wake_read_fd; }

void ThrowIfInterrupted() {
    if (const int signal = InterruptSignal()) throw Interrupted(signal);
}

}  // namespace nlpda_tool
