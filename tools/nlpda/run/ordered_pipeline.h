// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs numbered in the order they come, done in any order by any number of
// workers, and handed on in the order they came: one producer pushes, the
// workers take and deliver, one consumer takes the results in sequence. At
// most `window` jobs are between Push and the consumer's Next (queued, being
// worked on, or done and waiting for those before them), so memory stays
// bounded however far the producer could read ahead; Push waits for room.
// The results waiting for the consumer hold at most max_held_bytes (as
// their deliverers count them) beside the one it waits for next: a worker
// whose result would pass that waits with it until there is room, or until
// its result is the next one. Both rings are allocated up front, so no call
// allocates. In place of the producer, the workers may read the jobs
// themselves, one at a time.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace nlpda_tool {

template <typename Job, typename Result>
class OrderedPipeline {
  public:
    explicit OrderedPipeline(std::size_t window, std::size_t max_held_bytes = std::numeric_limits<std::size_t>::max())
        : jobs_(std::max<std::size_t>(window, 1)),
          results_(std::max<std::size_t>(window, 1)),
          result_bytes_(std::max<std::size_t>(window, 1)),
          max_held_bytes_(max_held_bytes) {}
    OrderedPipeline(const OrderedPipeline &) = delete;
    OrderedPipeline &operator=(const OrderedPipeline &) = delete;

    std::size_t window() const { return jobs_.size(); }

    // Producer: the next job; waits while the window is full. False (the job
    // dropped) once stopped.
    bool Push(Job job) {
        std::unique_lock<std::mutex> hold(lock_);
        room_.wait(hold, [&] { return stopped_ || pushed_ - consumed_ < window(); });
        if (stopped_) return false;
        jobs_[Slot(pushed_)].emplace(std::move(job));
        ++pushed_;
        work_.notify_one();
        return true;
    }

    // Producer: no more jobs.
    void Close() {
        const std::lock_guard<std::mutex> hold(lock_);
        closed_ = true;
        work_.notify_all();
        ready_.notify_all();
    }

    // Worker: moves the oldest job not yet taken into *job and gives its
    // sequence number; waits for one. Nothing once every job is taken after
    // Close, or once stopped.
    std::optional<std::uint64_t> Take(Job *job) {
        std::unique_lock<std::mutex> hold(lock_);
        work_.wait(hold, [&] { return stopped_ || taken_ < pushed_ || closed_; });
        if (stopped_ || taken_ == pushed_) return std::nullopt;
        return TakeLocked(job);
    }

    // Worker: the result of the job Take numbered sequence, which holds
    // bytes; waits while the results held would pass max_held_bytes and it
    // is not the next one. Dropped once stopped.
    void Deliver(std::uint64_t sequence, Result result, std::size_t bytes = 0) {
        std::unique_lock<std::mutex> hold(lock_);
        held_.wait(hold, [&] { return stopped_ || sequence == consumed_ || held_bytes_ + bytes <= max_held_bytes_; });
        if (stopped_) return;
        results_[Slot(sequence)].emplace(std::move(result));
        result_bytes_[Slot(sequence)] = bytes;
        held_bytes_ += bytes;
        if (sequence == consumed_) ready_.notify_one();
    }

    // The bytes of the results delivered and not yet taken by Next.
    std::size_t held_bytes() const {
        const std::lock_guard<std::mutex> hold(lock_);
        return held_bytes_;
    }

    // Consumer: the result of the next job in sequence; waits for it. Nothing
    // once every job's result is taken after Close, or once stopped.
    // *more_ready: whether the result after it is already there.
    std::optional<Result> Next(bool *more_ready) {
        std::unique_lock<std::mutex> hold(lock_);
        ready_.wait(hold, [&] { return stopped_ || results_[Slot(consumed_)] || (closed_ && consumed_ == pushed_); });
        if (stopped_ || !results_[Slot(consumed_)]) return std::nullopt;
        std::optional<Result> &slot = results_[Slot(consumed_)];
        std::optional<Result> result(std::move(slot));
        slot.reset();
        held_bytes_ -= result_bytes_[Slot(consumed_)];
        ++consumed_;
        *more_ready = results_[Slot(consumed_)].has_value();
        room_.notify_one();
        held_.notify_all();  // room for a held result, or the next one's turn
        // Where the workers read, one may be waiting for this room.
        if (read_ahead_ != 0 && !reading_) work_.notify_one();
        return result;
    }

    // Any thread: every wait ends and every later call gives up.
    void Stop() {
        const std::lock_guard<std::mutex> hold(lock_);
        stopped_ = true;
        room_.notify_all();
        work_.notify_all();
        ready_.notify_all();
        held_.notify_all();
    }

    // Workers that read the jobs themselves, in place of a producer thread:
    // one at a time holds the turn to read (see Await). read_ahead: how
    // many jobs the reader keeps queued before it goes to work itself.
    void ReadInWorkers(std::size_t read_ahead) {
        const std::lock_guard<std::mutex> hold(lock_);
        read_ahead_ = std::max<std::size_t>(read_ahead, 1);
    }

    enum class Turn { kWork, kRead, kDone };

    // Worker, when the workers read: a job to work on (moved into *job, its
    // number in *sequence), or the turn to read, or nothing more to do.
    // Reading comes first while few jobs are queued, so the queue is
    // refilled before it runs dry.
    Turn Await(Job *job, std::uint64_t *sequence) {
        std::unique_lock<std::mutex> hold(lock_);
        work_.wait(hold, [&] { return stopped_ || MayRead() || taken_ < pushed_ || closed_; });
        if (stopped_) return Turn::kDone;
        if (MayRead() && pushed_ - taken_ < read_ahead_) {
            reading_ = true;
            return Turn::kRead;
        }
        if (taken_ == pushed_) return Turn::kDone;
        *sequence = TakeLocked(job);
        return Turn::kWork;
    }

    // Reader, holding the turn: the next job. True: read another; false:
    // the turn is given back (enough is queued, the window is full, or the
    // run has stopped).
    bool PushRead(Job job) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (stopped_) return reading_ = false;
        jobs_[Slot(pushed_)].emplace(std::move(job));
        ++pushed_;
        work_.notify_one();
        reading_ = !stopped_ && pushed_ - consumed_ < window() && pushed_ - taken_ < read_ahead_;
        return reading_;
    }

    // Reader, holding the turn: there is no more input.
    void EndRead() {
        const std::lock_guard<std::mutex> hold(lock_);
        reading_ = false;
        closed_ = true;
        work_.notify_all();
        ready_.notify_all();
    }

  private:
    bool MayRead() const { return read_ahead_ != 0 && !reading_ && !closed_ && pushed_ - consumed_ < window(); }

    std::uint64_t TakeLocked(Job *job) {
        const std::uint64_t sequence = taken_++;
        std::optional<Job> &slot = jobs_[Slot(sequence)];
        *job = std::move(*slot);
        slot.reset();
        return sequence;
    }

    std::size_t Slot(std::uint64_t sequence) const { return static_cast<std::size_t>(sequence % window()); }

    mutable std::mutex lock_;
    std::condition_variable room_;                // the producer waits for room in the window
    std::condition_variable work_;                // workers wait for jobs (or the turn to read)
    std::condition_variable ready_;               // the consumer waits for the next result
    std::condition_variable held_;                // workers wait for room for their results
    std::vector<std::optional<Job>> jobs_;        // by sequence modulo the window
    std::vector<std::optional<Result>> results_;  // likewise
    std::vector<std::size_t> result_bytes_;       // what each held result was counted as
    std::size_t max_held_bytes_;
    std::size_t held_bytes_ = 0;
    std::uint64_t pushed_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t consumed_ = 0;
    std::size_t read_ahead_ = 0;  // 0: a producer pushes the jobs
    bool reading_ = false;        // a worker holds the turn to read
    bool closed_ = false;
    bool stopped_ = false;
};

}  // namespace nlpda_tool
