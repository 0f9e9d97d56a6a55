#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane::core::argon2 {

// A few threads kept for the life of the process so the segments of each
// Argon2 slice run in parallel without starting a thread per segment.
class LanePool {
public:
    using Task = void (*)(void* context, unsigned index);

    static LanePool& instance();
    ~LanePool();
    LanePool(const LanePool&) = delete;
    LanePool& operator=(const LanePool&) = delete;

    // Runs task(context, i) for every i below count on up to `threads`
    // threads, the caller's included, and returns when all are done. A
    // caller who finds the pool busy, or threads that cannot be started,
    // simply means fewer helpers.
    void run(unsigned count, unsigned threads, Task task, void* context);

private:
    LanePool() = default;
    void work(unsigned id);
    void drain();

    std::mutex runLock_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
    unsigned long generation_ = 0;
    unsigned helpersWanted_ = 0;  // helpers that take part in this run
    unsigned helpersBusy_ = 0;
    unsigned next_ = 0;
    unsigned count_ = 0;
    Task task_ = nullptr;
    void* context_ = nullptr;
    bool stop_ = false;
};

}  // namespace corvane::core::argon2
