// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output as the host writes it: every write that fails says why,
// and a reader that has gone is told apart from a disk that is full.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <thread>

#include "output/checked_output.h"

namespace nlpda_tool {
namespace {

// The error a write of text through a CheckedOutput on fd gives, flushed.
template <typename Write>
std::string FailureOf(int fd, Write write) {
    CheckedOutput out(fd);
    try {
        write(out);
        out.flush();
    } catch (const OutputError &error) {
        return error.what() + std::string(error.reader_gone() ? " (gone)" : "");
    }
    return "";
}

TEST(CheckedOutput, AFullDiskAndAClosedOutputSayWhy) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const int read_only = open("/dev/null", O_RDONLY);
    ASSERT_GE(read_only, 0);
    const auto small = [](std::ostream &out) { out << "hej " << 42 << '\n'; };
    const auto large = [](std::ostream &out) { out << std::string(1 << 20, 'a'); };  // past the buffer at once
    EXPECT_EQ(FailureOf(full, small), "cannot write output: No space left on device");
    EXPECT_EQ(FailureOf(full, large), "cannot write output: No space left on device");
    EXPECT_EQ(FailureOf(read_only, small), "cannot write output: Bad file descriptor");
    close(full);
    close(read_only);
}

TEST(CheckedOutput, AReaderThatHasGoneIsABrokenPipe) {
    signal(SIGPIPE, SIG_IGN);  // as nlpda's main() has it
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    EXPECT_EQ(FailureOf(fds[1], [](std::ostream &out) { out << "hej\n"; }), "cannot write output: Broken pipe (gone)");
    close(fds[1]);
}

TEST(CheckedOutput, WritesEverythingInOrderAcrossTheBuffer) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string received;
    std::thread reader([&] {
        std::string block(1 << 16, '\0');
        for (ssize_t got; (got = read(fds[0], block.data(), block.size())) > 0;)
            received.append(block, 0, static_cast<std::size_t>(got));
    });
    std::string expected;
    {
        CheckedOutput out(fds[1]);
        for (int i = 0; i < 3000; ++i) {
            // small pieces that fill the buffer, and some larger than it
            const std::string piece = std::to_string(i) + (i % 100 == 0 ? std::string(70000, 'x') : " ") + "\n";
            out << piece;
            expected += piece;
            if (i % 500 == 0) out.flush();
        }
        out.flush();
    }
    close(fds[1]);
    reader.join();
    close(fds[0]);
    EXPECT_EQ(received, expected);
}

TEST(CheckedOutput, AStreamThatFailedWithoutAReasonStillFails) {
    std::ostringstream fine;
    fine << "hej";
    EXPECT_NO_THROW(ThrowIfUnwritten(fine));
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    EXPECT_THROW(ThrowIfUnwritten(failed), OutputError);
}

}  // namespace
}  // namespace nlpda_tool
