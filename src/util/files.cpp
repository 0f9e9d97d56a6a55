#include "util/files.h"

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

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

// A save holds the lock for well under a second, even for a large store on a
// slow share; a lock file this old was left by a program that ended.
constexpr auto kAbandonedAfter = std::chrono::minutes(2);

std::atomic<bool> locksFail{false};

struct LockTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kStayedLocked{
        CORVANE_TEXT("%1 stayed locked by another program for %2 seconds; nothing was saved")};
    static constexpr Text kStayedInPlace{
        CORVANE_TEXT("%1 stayed in place for %2 seconds: another copy of CorVane is saving, or "
                     "one that stopped left it (remove it if no copy runs); nothing was saved")};
    static constexpr Text kLockRemoved{
        CORVANE_TEXT("another program kept removing the lock file beside %1; nothing was saved")};
};

std::string secondsOf(std::chrono::milliseconds wait) {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
}

std::string ownerText() {
    return std::to_string(detail::processId()) + " " + detail::hostName() + "\n";
}

// Whether the lock file `name` was left by a program that ended while saving:
// a process of this machine that no longer runs, or a file older than any
// save (the process id may have been reused, or the holder was elsewhere).
bool abandoned(const std::string& name) {
    const auto age = detail::fileAge(name);
    if (!age) return false;  // gone meanwhile: simply try again
    if (*age >= kAbandonedAfter) return true;
    const auto text = readFile(name, 4096);
    if (!text) return false;
    unsigned long long id = 0;
    int hostAt = 0;
    // NOLINTNEXTLINE(cert-err34-c): the host is compared only once a number was read
    if (std::sscanf(text->c_str(), "%llu %n", &id, &hostAt) != 1) return false;
    std::string_view host = std::string_view(*text).substr(static_cast<std::size_t>(hostAt));
    if (host.ends_with('\n')) host.remove_suffix(1);
    return host == detail::hostName() && !detail::processRunning(id);
}

Status stayedLocked(const std::string& name, std::chrono::milliseconds wait) {
    return failure(LockTexts::kStayedLocked, name, secondsOf(wait));
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)),
      name_(std::move(other.name_)),
      removeOnRelease_(other.removeOnRelease_) {}

FileLock::~FileLock() {
    if (handle_ == -1) return;
    // Only our own file: another copy may have taken over a name we lost.
    // A name left behind makes later saves fail, naming it; there is no one
    // to tell here.
    if (removeOnRelease_ && intact().value_or(false)) (void)detail::removeFile(name_);
    detail::closeLockFile(handle_);
    lastRelease = Clock::now().time_since_epoch().count();
}

Result<bool> FileLock::intact() const { return detail::isFileAt(handle_, name_); }

Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds wait) {
    const auto target = detail::lockTarget(path);
    if (!target) return std::unexpected(target.error());
    const auto name = *target + ".lock";
    // Another process's turn first, should it be waiting.
    const auto released = Clock::time_point(Clock::duration(lastRelease.load()));
    std::this_thread::sleep_until(released + kTurn);
    const auto deadline = Clock::now() + wait;

    bool locks = true;
    while (locks) {
        const auto handle = detail::openLockFile(name);
        if (!handle) return std::unexpected(handle.error());
        FileLock lock(*handle, name, false);  // closes the file on every way out
        for (;;) {
            const auto taken = detail::tryLockFile(*handle, name);
            if (!taken) {
                if (!taken.error().is(ErrorKind::NoLocks)) return std::unexpected(taken.error());
                locks = false;
                break;
            }
            if (*taken) break;
            if (Clock::now() >= deadline) return std::unexpected(stayedLocked(name, wait).error());
            std::this_thread::sleep_for(kPoll);
        }
        if (!locks) break;
        // Another program may have deleted the file before it was locked; a
        // lock on a file no longer there keeps no other copy out.
        const auto intact = lock.intact();
        if (!intact) return std::unexpected(intact.error());
        if (*intact) return lock;
        if (Clock::now() >= deadline) return std::unexpected(stayedLocked(name, wait).error());
    }

    // No locks here: the lock is a file that exists only while a copy saves.
    const std::string held = *target + ".saving";
    const std::string owner = ownerText();
    for (;;) {
        const auto created = detail::createLockFile(held, owner);
        if (!created) return std::unexpected(created.error());
        if (const auto& handle = *created; handle.has_value()) return FileLock(*handle, held, true);
        // One that cannot be removed is waited for like one in use.
        if (abandoned(held) && detail::removeFile(held)) continue;
        if (Clock::now() >= deadline) {
            return failure(LockTexts::kStayedInPlace, held, secondsOf(wait));
        }
        std::this_thread::sleep_for(kPoll);
    }
}

Status writeFileLocked(const std::string& path,
                       const std::function<Result<std::string>()>& contents,
                       std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const auto lock = lockFile(path, std::max(left, std::chrono::milliseconds(0)));
        if (!lock) return std::unexpected(lock.error());
        const auto bytes = contents();
        if (!bytes) return std::unexpected(bytes.error());
        const auto replaced = detail::replaceFile(path, *bytes, [&] { return lock->intact(); });
        if (!replaced) return std::unexpected(replaced.error());
        if (*replaced) return {};
        if (Clock::now() >= deadline) {
            return failure(LockTexts::kLockRemoved, path);
        }
    }
}

Status writeFileAtomic(const std::string& path, std::string_view bytes) {
    const auto replaced = detail::replaceFile(path, bytes, {});
    if (!replaced) return std::unexpected(replaced.error());
    return {};
}

namespace detail {

std::string temporaryName(const std::string& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[24];
    (void)std::snprintf(suffix, sizeof suffix, ".%08llx.tmp",
                        static_cast<unsigned long long>(random() & 0xffffffffULL));
    return target + suffix;
}

void setFileLocksFailForTests(bool fail) { locksFail = fail; }
bool fileLocksFailForTests() { return locksFail; }

}  // namespace detail

}  // namespace corvane::util
