// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace nlpda_tool {
namespace {

constexpr char kNullDevice[] = "/dev/null";

struct Guard {
    int fd;
    int placeholder_flags;
};

constexpr Guard kGuards[] = {
    {STDIN_FILENO, O_WRONLY},
    {STDOUT_FILENO, O_RDONLY},
    {STDERR_FILENO, O_WRONLY},
};

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

}  // namespace

void GuardClosedStandardDescriptors() {
    for (const Guard &guard : kGuards) {
        if (IsOpen(guard.fd)) continue;
        // open() takes the lowest free descriptor, which is this one: those
        // below it are open or have just been guarded.
        const int fd = open(kNullDevice, guard.placeholder_flags);
        if (fd >= 0 && fd != guard.fd) {
            dup2(fd, guard.fd);
            close(fd);
        }
    }
}

void ReportBrokenPipesAsErrors() { signal(SIGPIPE, SIG_IGN); }

}  // namespace nlpda_tool
