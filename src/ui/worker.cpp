/*
 * Passes work through two queues under one mutex: enqueue fills jobs_, serve runs the jobs one at
 * a time on the worker thread, and deliver runs their results on the GUI thread. Each result sends
 * one queued signal, so deliver takes one per call.
 */
#include "ui/worker.h"

namespace corvane::ui {

Worker::Worker() : thread_([this](const std::stop_token& stop) { serve(stop); }) {
    // No job can be queued before the constructor returns, so no signal is missed by connecting
    // after the thread starts.
    connect(this, &Worker::resultReady, this, &Worker::deliver, Qt::QueuedConnection);
}

Worker::~Worker() { finish(); }

void Worker::enqueue(Job job, bool save) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(job), save});
    }
    wake_.notify_one();
}

void Worker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front().job);
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
        // Runs unlocked, so enqueue does not wait for a slow job.
        Task result = job();
        job = nullptr;  // its leftovers go on this thread, not under the lock
        lock.lock();
        results_.push_back(std::move(result));
        running_ = false;
        idle_.notify_all();
        Q_EMIT resultReady(QPrivateSignal{});
    }
}

void Worker::deliver() {
    Task result;
    {
        const std::lock_guard lock(mutex_);
        if (results_.empty()) return;  // dropped by finish()
        result = std::move(results_.front());
        results_.pop_front();
    }
    // Called outside the lock, since it may queue another job.
    result();
}

void Worker::finish() {
    std::deque<Queued> dropped;
    {
        const std::lock_guard lock(mutex_);
        std::deque<Queued> saves;
        for (Queued& queued : jobs_) (queued.save ? saves : dropped).push_back(std::move(queued));
        jobs_.swap(saves);
    }
    // Their secrets go now, not after a save that may wait for a lock.
    dropped.clear();
    std::deque<Task> results;
    {
        std::unique_lock lock(mutex_);
        // Both conditions are needed: a running job has already left jobs_.
        idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
        results.swap(results_);
    }
}

}  // namespace corvane::ui
