// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "stopwatch.h"

// Starts a program with posix_spawnp, waits for it with wait4 and reports how it ended, its wall
// time and its peak memory. The child gets this process's environment and has its standard output
// redirected by a file action, so the parent's own output stays as it was.
extern char **environ;

namespace nlpda_bench {
namespace {

constexpr int kSignalExitBase = 128;
constexpr mode_t kOutputMode = 0644;

// posix_spawn's file actions for the lifetime of the object.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions &) = delete;
    FileActions &operator=(const FileActions &) = delete;
    posix_spawn_file_actions_t *get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// Folds a wait status into one number as shells do: exit(3) gives 3, death by SIGKILL (9) gives
// 128 + 9 = 137.
int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return kSignalExitBase + WTERMSIG(status);
    return -1;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string> &argv, const std::string &stdout_path) {
    if (argv.empty()) throw std::runtime_error("no program to run");
    std::vector<char *> args;
    // The pointers borrow argv's strings, which outlive the call; the cast only satisfies
    // posix_spawnp's parameter type.
    for (const std::string &arg : argv) args.push_back(const_cast<char *>(arg.c_str()));
    // The argument array must end in a null pointer.
    args.push_back(nullptr);

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     kOutputMode);
    // Taken before the spawn, so the time includes starting the program.
    const std::int64_t start = NowNs();
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    if (const int error = posix_spawnp(&child, args[0], actions.get(), nullptr, args.data(), environ); error != 0)
        throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(error));

    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    // A signal handled by this process can interrupt the wait; the child is still running then, so
    // wait again.
    do {
        waited = wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    ChildRun run;
    run.seconds = static_cast<double>(NowNs() - start) * 1e-9;
    if (waited < 0) throw std::runtime_error("lost the child " + argv[0]);
    run.exit_code = ExitCode(status);
    run.peak_kib = static_cast<std::uint64_t>(usage.ru_maxrss);
    return run;
}

}  // namespace nlpda_bench
