// SPDX-License-Identifier: GPL-3.0-or-later
// How a run ends: the same failure gives the same exit status and message
// in both commands, and an interrupt is caught to end the run between
// utterances.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "output/checked_output.h"
#include "run/exit_status.h"
#include "run/internal_error.h"
#include "run/interruption.h"

namespace nlpda_tool {
namespace {

template <typename Failure>
std::pair<int, std::string> Reported(const Failure &failure) {
    std::ostringstream err;
    const int status = ReportFailure(std::make_exception_ptr(failure), err);
    return {status, err.str()};
}

TEST(ExitStatus, EachFailureHasItsStatusAndWords) {
    using Result = std::pair<int, std::string>;
    EXPECT_EQ(Reported(InputError("in.txt:3:4: invalid UTF-8")), Result(2, "nlpda: in.txt:3:4: invalid UTF-8\n"));
    EXPECT_EQ(Reported(OutputError(ENOSPC)), Result(3, "nlpda: cannot write output: No space left on device\n"));
    EXPECT_EQ(Reported(OutputError(EBADF)), Result(3, "nlpda: cannot write output: Bad file descriptor\n"));
    EXPECT_EQ(Reported(OutputError(EPIPE)), Result(141, ""));  // the reader has gone: nothing to say
    EXPECT_EQ(Reported(Interrupted(SIGINT)), Result(130, ""));
    EXPECT_EQ(Reported(Interrupted(SIGTERM)), Result(143, ""));
    EXPECT_EQ(Reported(std::bad_alloc()), Result(1, "nlpda: out of memory\n"));
    EXPECT_EQ(Reported(InternalError("no module")), Result(1, "nlpda: internal error: no module\n"));
}

TEST(ExitStatus, WhatWasWrittenBeforeAFailureIsFlushedUnlessTheOutputFailedItself) {
    std::ostringstream out;
    std::ostringstream err;
    out << "done";
    FlushAfterFailure(out, err);
    EXPECT_EQ(err.str(), "");
    out.setstate(std::ios::badbit);
    FlushAfterFailure(out, err);  // left alone: touching it again would throw
    EXPECT_EQ(err.str(), "");
}

TEST(Interruption, ASignalIsCaughtAndEndsAReadThatWaits) {
    EXPECT_EQ(InterruptSignal(), 0);
    EXPECT_NO_THROW(ThrowIfInterrupted());
    CatchInterrupts();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::optional<FileSource> source;
    source.emplace(FileSource::Open("/dev/fd/" + std::to_string(fds[0])));
    close(fds[0]);
    ASSERT_EQ(raise(SIGTERM), 0);  // caught: the test goes on
    EXPECT_EQ(InterruptSignal(), SIGTERM);
    char byte = 0;
    try {
        source->Read(&byte, 1);  // would wait for ever: nothing is written
        ADD_FAILURE() << "the read was not interrupted";
    } catch (const Interrupted &interrupted) {
        EXPECT_EQ(interrupted.signal(), SIGTERM);
    }
    EXPECT_THROW(ThrowIfInterrupted(), Interrupted);
    close(fds[1]);
}

}  // namespace
}  // namespace nlpda_tool
