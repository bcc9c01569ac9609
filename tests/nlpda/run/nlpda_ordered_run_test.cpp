// SPDX-License-Identifier: GPL-3.0-or-later
// Utterances in parallel: the ordered pipeline and the threads around it
// keep the producer's order, stay within their window, end at the first
// failure in that order, and stop a producer that waits for input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "input/byte_source.h"
#include "run/ordered_pipeline.h"
#include "run/ordered_run.h"
#include "run/stop_signal.h"

namespace nlpda_tool {
namespace {

// Work whose cost differs from job to job, so that results come back out of order.
int Square(int value) {
    // Job 6 yields 120 times and job 7 not at all, so with several workers job 7 can easily finish
    // first. The result itself never depends on the timing.
    for (int spin = 0; spin < (value % 7) * 20; ++spin) std::this_thread::yield();
    return value * value;
}

// Both fields are kept because a failing run still hands over the results before the failure; the
// tests check that prefix together with the message.
struct RunResult {
    std::vector<int> consumed;
    std::string error;  // what RunOrdered threw, or ""
};

// Where the jobs come from: a producer thread, or the workers reading in turns.
enum class Reading { kProducer, kWorkers };
constexpr Reading kBothReadings[] = {Reading::kProducer, Reading::kWorkers};

const char *Name(Reading reading) { return reading == Reading::kProducer ? "producer" : "workers read"; }

// The jobs next() gives, until it gives none, handed to the pipeline by a
// producer thread or read by the workers; handed (if given) counts the jobs
// the pipeline has taken. What next() throws is the producer's failure.
using NextJob = std::function<std::optional<int>()>;
// next is copied into the stage, and a counter captured inside it lives on there. That counter is
// a plain int, so calls to it must not overlap: the producer calls from one place, and the workers
// have to take turns.
void FeedJobs(OrderedStages<int, int> *stages, Reading reading, NextJob next,
              std::atomic<std::size_t> *handed = nullptr) {
    if (reading == Reading::kProducer) {
        stages->produce = [next, handed](const std::function<bool(int &&)> &push) mutable {
            while (std::optional<int> job = next()) {
                // A false push means no more jobs are accepted. The job just made is dropped and
                // the loop ends; without this return an endless next() would keep the producer
                // running forever.
                if (!push(std::move(*job))) return;
                // Counted after push returns, so a job may already be worked on before it shows
                // here. The count for one job is still made before the next job is pushed.
                if (handed != nullptr) ++*handed;
            }
        };
    } else {
        stages->read = [next, handed](int *job) mutable {
            const std::optional<int> read = next();
            // False marks the end of the jobs and leaves *job untouched.
            if (!read) return false;
            *job = *read;
            if (handed != nullptr) ++*handed;
            return true;
        };
    }
}

// Runs count jobs 0..count-1 through `workers` threads; work on job
// failing_job (if any) throws, as does the producer after producer_fails_after jobs.
RunResult RunSquares(std::size_t workers, std::size_t window, int count, int failing_job = -1,
                     int producer_fails_after = -1, Reading reading = Reading::kProducer) {
    RunResult run;
    OrderedStages<int, int> stages;
    FeedJobs(&stages, reading, [count, producer_fails_after, next = 0]() mutable -> std::optional<int> {
        // The end is tested before the failure, so a producer_fails_after equal to count ends
        // normally. The default of -1 never matches, as next starts at 0.
        if (next == count) return std::nullopt;
        if (next == producer_fails_after) throw std::runtime_error("producer failed");
        return next++;
    });
    stages.work = [&](std::size_t, int &&job) {
        if (job == failing_job) throw std::runtime_error("work failed on " + std::to_string(job));
        return Square(job);
    };
    // The vector has no lock, so this relies on the calls to consume not overlapping and on
    // RunOrdered having finished with it before it returns.
    stages.consume = [&](int &&result, bool) { run.consumed.push_back(result); };
    try {
        RunOrdered(workers, window, stages);
    } catch (const std::exception &error) {
        // Results consumed before the throw stay in run.consumed. An empty error means RunOrdered
        // returned normally.
        run.error = error.what();
    }
    return run;
}

std::vector<int> SquaresBelow(int count) {
    std::vector<int> squares;
    for (int i = 0; i < count; ++i) squares.push_back(i * i);
    return squares;
}

TEST(OrderedRun, ResultsComeInTheProducersOrder) {
    for (const Reading reading : kBothReadings) {
        for (const std::size_t workers : {1u, 2u, 8u}) {
            // The windows lie on both sides of the worker counts: with 8 workers and a window of 1
            // most workers have nothing to do, while 64 leaves room for many results to wait for
            // an earlier one.
            for (const std::size_t window : {1u, 3u, 64u}) {
                const RunResult run = RunSquares(workers, window, 500, -1, -1, reading);
                EXPECT_EQ(run.error, "") << Name(reading) << ", " << workers << " workers, window " << window;
                EXPECT_EQ(run.consumed, SquaresBelow(500))
                    << Name(reading) << ", " << workers << " workers, window " << window;
            }
        }
    }
}

TEST(OrderedRun, NoJobsNoResults) {
    for (const Reading reading : kBothReadings) {
        const RunResult run = RunSquares(4, 8, 0, -1, -1, reading);
        EXPECT_EQ(run.error, "") << Name(reading);
        EXPECT_TRUE(run.consumed.empty()) << Name(reading);
    }
}

TEST(OrderedRun, AFailingJobEndsTheRunAfterTheResultsBeforeIt) {
    for (const Reading reading : kBothReadings) {
        // Covers the first job, where nothing may be consumed, and the last. For 37 the results
        // are the squares of 0 to 36; later jobs may already be done by then, but their results
        // must not appear.
        for (const int failing : {0, 1, 37, 499}) {
            const RunResult run = RunSquares(4, 16, 500, failing, -1, reading);
            EXPECT_EQ(run.error, "work failed on " + std::to_string(failing)) << Name(reading);
            EXPECT_EQ(run.consumed, SquaresBelow(failing)) << Name(reading);
        }
    }
}

TEST(OrderedRun, AFailingProducerEndsTheRunAfterTheJobsItMade) {
    for (const Reading reading : kBothReadings) {
        // The failure takes its place in the order behind the jobs already made: with 5, the
        // results 0, 1, 4, 9 and 16 come first and then the error. With 0 there is just the error.
        for (const int made : {0, 5, 200}) {
            const RunResult run = RunSquares(3, 4, 500, -1, made, reading);
            EXPECT_EQ(run.error, "producer failed") << Name(reading);
            EXPECT_EQ(run.consumed, SquaresBelow(made)) << Name(reading);
        }
    }
}

TEST(OrderedRun, JobsStayWithinTheWindow) {
    constexpr std::size_t kWindow = 5;
    for (const Reading reading : kBothReadings) {
        std::atomic<std::size_t> handed{0};
        std::size_t consumed = 0;
        std::size_t most_ahead = 0;
        OrderedStages<int, int> stages;
        FeedJobs(
            &stages, reading,
            [next = 0]() mutable -> std::optional<int> {
                if (next == 300) return std::nullopt;
                return next++;
            },
            &handed);
        stages.work = [](std::size_t, int &&job) { return Square(job); };
        stages.consume = [&](int &&, bool) {
            // The result at hand left the window; the jobs may refill its room.
            most_ahead = std::max(most_ahead, handed.load() - consumed);
            ++consumed;
        };
        RunOrdered(4, kWindow, stages);
        EXPECT_EQ(consumed, 300u) << Name(reading);
        // The extra one is the result being consumed. At result 0, jobs 1 to 5 may already fill
        // the window, so handed can be 6 while consumed is still 0.
        EXPECT_LE(most_ahead, kWindow + 1) << Name(reading);
    }
}

TEST(OrderedRun, AFailingConsumerStopsJobsThatWouldGoOnForever) {
    for (const Reading reading : kBothReadings) {
        OrderedStages<int, int> stages;
        // This source never returns nullopt, so the run can end only through the consumer's
        // failure. If that did not reach the reading side, the test would hang rather than fail.
        FeedJobs(&stages, reading, [next = 0]() mutable -> std::optional<int> { return next++; });
        stages.work = [](std::size_t, int &&job) { return job; };
        int consumed = 0;
        stages.consume = [&](int &&, bool) {
            if (++consumed == 10) throw std::runtime_error("cannot write");
        };
        EXPECT_THROW(RunOrdered(3, 4, stages), std::runtime_error) << Name(reading);
        // A further call to consume after the throw would make this 11.
        EXPECT_EQ(consumed, 10) << Name(reading);
    }
}

TEST(OrderedRun, InterruptWakesAReaderWaitingForInput) {
    for (const Reading reading : kBothReadings) {
        std::mutex lock;
        std::condition_variable woken;
        bool interrupted = false;
        OrderedStages<int, int> stages;
        FeedJobs(&stages, reading, [&, first = true]() mutable -> std::optional<int> {
            // The first call supplies one job so that consume has a result to throw on; the next
            // call then blocks until interrupt runs.
            if (first) {
                first = false;
                return 1;
            }
            std::unique_lock<std::mutex> hold(lock);  // input that never comes
            // The predicate covers an interrupt that comes before the wait begins: the flag is
            // already set and the wait returns at once.
            woken.wait(hold, [&] { return interrupted; });
            return std::nullopt;
        });
        stages.work = [](std::size_t, int &&job) { return job; };
        stages.consume = [](int &&, bool) { throw std::runtime_error("stop here"); };
        stages.interrupt = [&] {
            // Setting the flag under the lock keeps the wakeup from falling between the reader's
            // check of the flag and its going to sleep.
            const std::lock_guard<std::mutex> hold(lock);
            interrupted = true;
            woken.notify_all();
        };
        EXPECT_THROW(RunOrdered(2, 4, stages), std::runtime_error) << Name(reading);
        EXPECT_TRUE(interrupted) << Name(reading);
    }
}

TEST(OrderedPipeline, StopEndsEveryWaitAndLaterCall) {
    OrderedPipeline<int, int> pipeline(1);
    ASSERT_TRUE(pipeline.Push(7));
    std::thread blocked([&] { EXPECT_FALSE(pipeline.Push(8)); });  // the window is full
    int job = 0;
    // Taking job 7 must not free its place, or the blocked Push(8) could succeed. The value
    // returned is the job's number in push order, starting at 0.
    ASSERT_EQ(pipeline.Take(&job), std::optional<std::uint64_t>(0));
    EXPECT_EQ(job, 7);
    std::thread waiting([&] {
        int none = 0;
        bool more = false;
        EXPECT_FALSE(pipeline.Next(&more).has_value());  // never delivered
        EXPECT_FALSE(pipeline.Take(&none).has_value());
    });
    // Has to come before the joins, since job 0 is never delivered and nothing else would release
    // the two threads. The expectations hold whether they are waiting by now or not.
    pipeline.Stop();
    blocked.join();
    waiting.join();
    EXPECT_FALSE(pipeline.Push(9));
}

TEST(OrderedPipeline, HoldsAtMostItsBytesOfResultsBesideTheNextOne) {
    OrderedPipeline<int, int> pipeline(8, 1000);
    for (int job = 0; job < 3; ++job) ASSERT_TRUE(pipeline.Push(int{job}));
    int job = 0;
    // One thread takes all three jobs, so it holds numbers 0 to 2 and can deliver them in whatever
    // order the test needs.
    for (int taken = 0; taken < 3; ++taken) ASSERT_TRUE(pipeline.Take(&job).has_value());
    pipeline.Deliver(1, 10, 600);
    std::thread third([&] { pipeline.Deliver(2, 20, 600); });  // 1200 would pass the 1000: it waits
    pipeline.Deliver(0, 0, 100);                               // the next one is always taken
    // 600 for result 1 plus 100 for result 0. The third is not counted, whether its thread has
    // reached Deliver or not.
    EXPECT_EQ(pipeline.held_bytes(), 700u);
    bool more = false;
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(0));
    EXPECT_EQ(pipeline.held_bytes(), 600u);  // still no room for the third
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(10));
    // Once result 10 is out, result 2 is the next one and is let in. This call may have to wait
    // for the other thread to deliver it.
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(20));  // its turn came
    third.join();
    EXPECT_EQ(pipeline.held_bytes(), 0u);
}

TEST(OrderedRun, ResultsLargerThanTheBytesHeldStillComeInOrder) {
    for (const Reading reading : kBothReadings) {
        OrderedStages<int, int> stages;
        FeedJobs(&stages, reading, [next = 0]() mutable -> std::optional<int> {
            if (next == 200) return std::nullopt;
            return next++;
        });
        stages.work = [](std::size_t, int &&job) { return Square(job); };
        // Squares of multiples of 3, such as 0, 9 and 36, count as 5000 bytes against a limit of
        // 1000. They can pass only as the next result in order; a plain limit would block the run
        // for good.
        stages.bytes = [](const int &result) { return static_cast<std::size_t>(result % 3 == 0 ? 5000 : 100); };
        std::vector<int> consumed;
        stages.consume = [&](int &&result, bool) { consumed.push_back(result); };
        RunOrdered(4, 16, stages, 1000);
        EXPECT_EQ(consumed, SquaresBelow(200)) << Name(reading);
    }
}

TEST(OrderedPipeline, TellsWhetherTheNextResultIsThere) {
    OrderedPipeline<int, int> pipeline(4);
    for (int job = 0; job < 3; ++job) ASSERT_TRUE(pipeline.Push(int{job}));
    // Without Close the fourth Take would wait for another job instead of returning empty.
    pipeline.Close();
    int job = 0;
    for (std::uint64_t expected = 0; expected < 3; ++expected) ASSERT_EQ(pipeline.Take(&job), expected);
    EXPECT_FALSE(pipeline.Take(&job).has_value());
    pipeline.Deliver(1, 10);
    pipeline.Deliver(0, 0);
    bool more = false;
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(0));
    EXPECT_TRUE(more);
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(10));
    // Job 2 has been taken but not delivered, so more is false although a result is still to come.
    // It does not mean the end; the empty Next below does.
    EXPECT_FALSE(more);
    pipeline.Deliver(2, 20);
    EXPECT_EQ(pipeline.Next(&more), std::optional<int>(20));
    EXPECT_FALSE(pipeline.Next(&more).has_value());
}

// A pipe whose read end is a FileSource.
class PipeSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        write_fd_ = fds[1];
        // The path names the open descriptor, so the source must be opened before fds[0] is
        // closed. After that the source holds the read end by itself.
        source_.emplace(FileSource::Open("/dev/fd/" + std::to_string(fds[0])));
        close(fds[0]);
    }
    void TearDown() override {
        if (write_fd_ >= 0) close(write_fd_);
    }

    // -1 means there is nothing left for TearDown to close. While this end is open, a read on the
    // empty pipe waits instead of seeing the end.
    int write_fd_ = -1;
    std::optional<FileSource> source_;
};

TEST_F(PipeSourceTest, ReadGivesUpOnceTheStopSignalIsRaised) {
    const StopSignal stop;
    source_->StopOn(&stop);
    stop.Raise();
    char buffer[16];
    EXPECT_EQ(source_->Read(buffer, sizeof buffer), 0u);  // though the pipe is still open
}

TEST_F(PipeSourceTest, ReadWithAStopSignalStillReadsWhatComes) {
    const StopSignal stop;
    source_->StopOn(&stop);
    ASSERT_EQ(write(write_fd_, "Hej.", 4), 4);
    char buffer[16];
    // Read returns the 4 bytes that are there and does not wait to fill all 16.
    ASSERT_EQ(source_->Read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 4), "Hej.");
    close(write_fd_);
    // Keeps TearDown from closing the same descriptor number a second time.
    write_fd_ = -1;
    EXPECT_EQ(source_->Read(buffer, sizeof buffer), 0u);  // the end of the pipe
}

TEST_F(PipeSourceTest, StopWakesAReadThatWaits) {
    const StopSignal stop;
    source_->StopOn(&stop);
    std::thread reader([&] {
        char buffer[16];
        EXPECT_EQ(source_->Read(buffer, sizeof buffer), 0u);
    });
    stop.Raise();  // whether the reader waits already or not
    // The thread uses source_ and stop, so it must finish before the test body ends.
    reader.join();
}

}  // namespace
}  // namespace nlpda_tool
