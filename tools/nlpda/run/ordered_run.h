// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a producer, a number of workers and a consumer over an
// OrderedPipeline: the producer on a thread of its own (or, given `read`,
// the workers reading in turns), each worker on its own thread, the
// consumer on the calling thread, which sees the results in the order the
// producer made the jobs.
//
// Whatever is thrown ends the run at its place in that order: a throw from
// the producer after its n-th job, or from the work on job n, reaches the
// caller once the results before it are consumed, and no result after it is;
// a throw from the consumer ends the run at once. In every case the threads
// are stopped (the producer's wait for input through `interrupt`) and joined
// before RunOrdered returns or throws.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "run/ordered_pipeline.h"

namespace nlpda_tool {

template <typename Job, typename Result>
struct OrderedStages {
    // Hands every job to push in order and returns; push returns false when
    // the run has stopped, and the producer should return then.
    std::function<void(const std::function<bool(Job &&)> &push)> produce;
    // May be set in place of produce, for input that a worker can read
    // between jobs: the next job into *job, false at the end. The workers
    // take turns calling it, so no thread of its own competes with them for
    // the cores.
    std::function<bool(Job *job)> read;
    // The work on one job, on worker thread `worker` (0 to workers - 1).
    std::function<Result(std::size_t worker, Job &&job)> work;
    // One result; more_ready: the next is already there.
    std::function<void(Result &&result, bool more_ready)> consume;
    // May be empty: makes a producer that waits for input give up.
    std::function<void()> interrupt;
    // May be empty: the bytes a result holds, which the results waiting for
    // the consumer may hold at most max_held_bytes of (see OrderedPipeline).
    std::function<std::size_t(const Result &result)> bytes;
};

namespace ordered_run_detail {

template <typename Job>
struct Item {
    std::optional<Job> job;
    std::exception_ptr error;  // the producer threw after the jobs before this one
};

template <typename Result>
struct Outcome {
    std::optional<Result> result;
    std::exception_ptr error;
};

// Stops the pipeline, interrupts the producer and joins every thread when the
// run ends, however it ends.
template <typename Pipeline>
class ThreadGroup {
  public:
    ThreadGroup(Pipeline &pipeline, const std::function<void()> &interrupt)
        : pipeline_(pipeline), interrupt_(interrupt) {}
    ~ThreadGroup() {
        pipeline_.Stop();
        if (interrupt_) interrupt_();
        for (std::thread &thread : threads_) thread.join();
    }
    ThreadGroup(const ThreadGroup &) = delete;
    ThreadGroup &operator=(const ThreadGroup &) = delete;

    template <typename Body>
    void Start(Body &&body) {
        threads_.reserve(threads_.size() + 1);
        threads_.emplace_back(std::forward<Body>(body));
    }

  private:
    Pipeline &pipeline_;
    const std::function<void()> &interrupt_;
    std::vector<std::thread> threads_;
};

// A worker's turn to read: jobs until the pipeline gives the turn back or
// the input ends; a throw goes in the place of the next job.
template <typename Job, typename Pipeline>
void ReadJobs(const std::function<bool(Job *job)> &read, Pipeline &pipeline) {
    try {
        for (;;) {
            Job job;
            if (!read(&job)) break;
            if (!pipeline.PushRead(Item<Job>{std::move(job), nullptr})) return;
        }
    } catch (...) {
        pipeline.PushRead(Item<Job>{std::nullopt, std::current_exception()});
    }
    pipeline.EndRead();
}

// The bytes an outcome holds, as the stages count them.
template <typename Job, typename Result>
std::size_t BytesOf(const OrderedStages<Job, Result> &stages, const Outcome<Result> &outcome) {
    return stages.bytes && outcome.result ? stages.bytes(*outcome.result) : 0;
}

template <typename Job, typename Result, typename Pipeline>
Outcome<Result> WorkOn(const OrderedStages<Job, Result> &stages, std::size_t worker, Item<Job> &item) {
    Outcome<Result> outcome;
    if (item.error) {
        outcome.error = item.error;
    } else {
        try {
            outcome.result.emplace(stages.work(worker, std::move(*item.job)));
        } catch (...) {
            outcome.error = std::current_exception();
        }
    }
    item = Item<Job>();
    return outcome;
}

// Works on the item and delivers its outcome, counting its bytes.
template <typename Job, typename Result, typename Pipeline>
void WorkAndDeliver(const OrderedStages<Job, Result> &stages, std::size_t worker, std::uint64_t sequence,
                    Item<Job> &item, Pipeline &pipeline) {
    Outcome<Result> outcome = WorkOn<Job, Result, Pipeline>(stages, worker, item);
    const std::size_t bytes = BytesOf(stages, outcome);
    pipeline.Deliver(sequence, std::move(outcome), bytes);
}

}  // namespace ordered_run_detail

// workers: at least 1; window and max_held_bytes: see OrderedPipeline.
template <typename Job, typename Result>
void RunOrdered(std::size_t workers, std::size_t window, const OrderedStages<Job, Result> &stages,
                std::size_t max_held_bytes = std::numeric_limits<std::size_t>::max()) {
    using Item = ordered_run_detail::Item<Job>;
    using Outcome = ordered_run_detail::Outcome<Result>;
    using Pipeline = OrderedPipeline<Item, Outcome>;
    Pipeline pipeline(window, max_held_bytes);
    ordered_run_detail::ThreadGroup<Pipeline> threads(pipeline, stages.interrupt);

    if (stages.read) {
        // As many jobs queued as there are workers: each that finishes finds
        // the next waiting while one of them reads.
        pipeline.ReadInWorkers(workers);
        for (std::size_t worker = 0; worker < workers; ++worker) {
            threads.Start([&, worker] {
                Item item;
                std::uint64_t sequence = 0;
                for (;;) {
                    const typename Pipeline::Turn turn = pipeline.Await(&item, &sequence);
                    if (turn == Pipeline::Turn::kDone) return;
                    if (turn == Pipeline::Turn::kRead)
                        ordered_run_detail::ReadJobs(stages.read, pipeline);
                    else
                        ordered_run_detail::WorkAndDeliver(stages, worker, sequence, item, pipeline);
                }
            });
        }
    } else {
        threads.Start([&] {
            try {
                stages.produce([&](Job &&job) { return pipeline.Push(Item{std::move(job), nullptr}); });
            } catch (...) {
                pipeline.Push(Item{std::nullopt, std::current_exception()});
            }
            pipeline.Close();
        });
        for (std::size_t worker = 0; worker < workers; ++worker) {
            threads.Start([&, worker] {
                Item item;
                while (const std::optional<std::uint64_t> sequence = pipeline.Take(&item))
                    ordered_run_detail::WorkAndDeliver(stages, worker, *sequence, item, pipeline);
            });
        }
    }
    bool more_ready = false;
    while (std::optional<Outcome> outcome = pipeline.Next(&more_ready)) {
        if (outcome->error) std::rethrow_exception(outcome->error);
        stages.consume(std::move(*outcome->result), more_ready);
    }
}

}  // namespace nlpda_tool
