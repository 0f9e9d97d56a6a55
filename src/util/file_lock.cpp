#include <atomic>
#include <thread>
#include <utility>

#include "util/files.h"
#include "util/files_platform.h"

namespace corvane::util {
namespace {

using Clock = std::chrono::steady_clock;

// When this process last let a lock go. Neither flock nor LockFileEx queues
// its waiters: a process saving again at once would take the lock back
// before a waiting one woke, for as long as it kept saving.
std::atomic<Clock::rep> lastRelease{0};
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kTurn = std::chrono::milliseconds(10);

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

FileLock::~FileLock() {
    if (handle_ == -1) return;
    detail::closeLockFile(handle_);
    lastRelease = Clock::now().time_since_epoch().count();
}

Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds wait) {
    const auto name = detail::lockFileName(path);
    if (!name) return std::unexpected(name.error());
    const auto handle = detail::openLockFile(*name);
    if (!handle) return std::unexpected(handle.error());
    FileLock lock(*handle);  // closes the file on every failure below

    // Another process's turn first, should it be waiting.
    const auto released = Clock::time_point(Clock::duration(lastRelease.load()));
    std::this_thread::sleep_until(released + kTurn);
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto taken = detail::tryLockFile(*handle, *name);
        if (!taken) return std::unexpected(taken.error());
        if (*taken) return lock;
        if (Clock::now() >= deadline) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
            return failure(*name + " stayed locked by another program for " +
                           std::to_string(seconds) + " seconds; nothing was saved");
        }
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace corvane::util
