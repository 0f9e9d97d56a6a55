#include "ui/worker.h"

namespace corvane::ui {

Worker::Worker() : thread_([this](const std::stop_token& stop) { serve(stop); }) {
    connect(this, &Worker::resultReady, this, &Worker::deliver, Qt::QueuedConnection);
}

Worker::~Worker() { finish(); }

void Worker::enqueue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Worker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        lock.unlock();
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
    result();
}

void Worker::finish() {
    std::deque<Job> queued;
    std::deque<Task> results;
    {
        std::unique_lock lock(mutex_);
        queued.swap(jobs_);
        idle_.wait(lock, [this] { return !running_; });
        results.swap(results_);
    }
}

}  // namespace corvane::ui
