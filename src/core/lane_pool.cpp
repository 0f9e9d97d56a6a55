/*
 * Spreads the indexes of one run over the calling thread and workers that sleep between runs. run
 * publishes the job under mutex_, raises the generation and wakes the workers; all of them draw
 * indexes from one counter, and run returns after the last helper has reported back. runLock_
 * keeps a second caller from overwriting a job in progress.
 */
#include "core/lane_pool.h"

#include <algorithm>
#include <system_error>

namespace corvane::core::argon2 {

LanePool& LanePool::instance() {
    static LanePool pool;
    return pool;
}

LanePool::~LanePool() {
    {
        // Without the lock, a worker that has just tested stop_ but is not yet asleep could miss
        // the wake-up, and join would hang.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

void LanePool::drain() {
    std::unique_lock lock(mutex_);
    while (next_ < count_) {
        // The index is claimed under the lock, so none runs twice; the task runs without it, so
        // tasks can overlap.
        const unsigned i = next_++;
        lock.unlock();
        task_(context_, i);
        lock.lock();
    }
}

void LanePool::work(unsigned id) {
    unsigned long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing generations keeps a worker from joining the same run twice.
        wake_.wait(lock, [&] { return stop_ || (generation_ != seen && id < helpersWanted_); });
        if (stop_) return;
        seen = generation_;
        lock.unlock();
        drain();
        lock.lock();
        if (--helpersBusy_ == 0) done_.notify_one();
    }
}

void LanePool::run(unsigned count, unsigned threads, Task task, void* context) {
    std::unique_lock runLock(runLock_, std::try_to_lock);
    if (!runLock.owns_lock() || threads <= 1 || count <= 1) {
        for (unsigned i = 0; i < count; ++i) task(context, i);
        return;
    }
    // The caller takes a share too: 4 threads and 4 indexes need 3 helpers.
    const unsigned helpers = std::min(threads, count) - 1;
    std::unique_lock lock(mutex_);
    while (workers_.size() < helpers) {
        try {
            workers_.emplace_back(
                [this, id = static_cast<unsigned>(workers_.size())] { work(id); });
        } catch (const std::system_error&) {
            break;
        }
    }
    task_ = task;
    context_ = context;
    count_ = count;
    next_ = 0;
    // If no worker could be started this is 0: the caller drains all the indexes and the wait ends
    // at once.
    helpersWanted_ = std::min(helpers, static_cast<unsigned>(workers_.size()));
    helpersBusy_ = helpersWanted_;
    ++generation_;
    lock.unlock();
    wake_.notify_all();
    drain();
    lock.lock();
    done_.wait(lock, [&] { return helpersBusy_ == 0; });
    helpersWanted_ = 0;
}

}  // namespace corvane::core::argon2
