#include "util/files.h"
#include "util/files_platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

namespace corvane::util {
namespace {

using detail::FileTexts;

struct PosixTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kChmod{CORVANE_TEXT("chmod %1: %2")};
    static constexpr Text kReadlink{CORVANE_TEXT("readlink %1: %2")};
    static constexpr Text kLeadsToIrregular{
        CORVANE_TEXT("%1 leads to %2, which is not a regular file; nothing was written")};
};

// `op` fails on `path` with the system's error `err`.
Error sysError(Text op, const std::string& path, int err) {
    Error e = Error::of(op, path, std::generic_category().message(err));
    if (err == ENOENT) e.kind = ErrorKind::NotFound;
    return e;
}

// Owns a file descriptor for the length of one operation.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&&) = delete;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    // Closes now so that a failing close is seen (it can report a lost write).
    int close() { return ::close(std::exchange(fd_, -1)); }
    // Hands the descriptor over to a new owner.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string parentDir(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a chain of symbolic links ends: the file to replace so that the links
// stay and show the new content. A path that is no link is its own end.
Result<std::string> finalTarget(const std::string& path) {
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    std::string current = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) return std::unexpected(sysError(PosixTexts::kReadlink, current, errno));
        if (static_cast<std::size_t>(n) == target.size()) {
            return std::unexpected(sysError(PosixTexts::kReadlink, current, ENAMETOOLONG));
        }
        target.resize(static_cast<std::size_t>(n));
        current = target.starts_with('/') ? target : parentDir(current) + "/" + target;
    }
    return std::unexpected(sysError(FileTexts::kOpen, path, ELOOP));
}

// Only a regular file, or nothing, may be replaced: a rename over a device
// node or FIFO would put a file where the system expects that node.
Status checkReplaceable(const std::string& path, const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return std::unexpected(sysError(FileTexts::kStat, target, errno));
    }
    if (S_ISREG(st.st_mode)) return {};
    if (target == path) return failure(FileTexts::kNotRegularNotWritten, path);
    return failure(PosixTexts::kLeadsToIrregular, path, target);
}

// Writes all of `bytes` to a new file and flushes it; on any failure the file
// is removed again, so a full disk keeps no partial copy.
Status fillNewFile(Fd& fd, const std::string& name, std::string_view bytes) {
    const auto fail = [&](Text op) {
        const int err = errno;
        ::unlink(name.c_str());
        return std::unexpected(sysError(op, name, err));
    };
    // The umask may have narrowed the mode; the file is owner read and write.
    if (::fchmod(fd.get(), 0600) != 0) return fail(PosixTexts::kChmod);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(FileTexts::kWrite);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return fail(FileTexts::kSync);
    if (fd.close() != 0) return fail(FileTexts::kClose);
    return {};
}

// Creates `name` for writing where nothing is; an existing name is never
// followed or opened.
Result<Fd> createNew(const std::string& name) {
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        const int err = errno;
        Error e = sysError(FileTexts::kOpen, name, err);
        if (err == EEXIST) e.kind = ErrorKind::Exists;
        return std::unexpected(std::move(e));
    }
    return fd;
}

}  // namespace

Result<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK so that a FIFO does not wait for a writer: it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return std::unexpected(sysError(FileTexts::kOpen, path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return std::unexpected(sysError(FileTexts::kStat, path, errno));
    if (!S_ISREG(st.st_mode)) {
        return failure(FileTexts::kNotRegular, path);
    }
    const auto tooLarge = [&] {
        return failure(FileTexts::kTooLarge, path, std::to_string(maxBytes));
    };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(sysError(FileTexts::kRead, path, errno));
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maxBytes - data.size()) return tooLarge();
        data.append(buf, static_cast<std::size_t>(n));
    }
    return data;
}

Status writeNewFile(const std::string& path, std::string_view bytes) {
    auto fd = createNew(path);
    if (!fd) return std::unexpected(fd.error());
    return fillNewFile(*fd, path, bytes);
}

namespace {

// A new file beside `target` under a name of its own, and its name.
Result<std::pair<std::string, Fd>> createTemporary(const std::string& target) {
    for (int tried = 0;; ++tried) {
        std::string name = detail::temporaryName(target);
        auto created = createNew(name);
        if (created) return std::pair{std::move(name), std::move(*created)};
        if (!created.error().is(ErrorKind::Exists) || tried == 9)
            return std::unexpected(created.error());
    }
}

}  // namespace

namespace detail {

Result<bool> replaceFile(const std::string& path, std::string_view bytes,
                         const std::function<Result<bool>()>& stillLocked) {
    const auto target = finalTarget(path);
    if (!target) return std::unexpected(target.error());
    if (auto replaceable = checkReplaceable(path, *target); !replaceable)
        return std::unexpected(replaceable.error());
    // A name of its own: whatever a crash or someone else left beside the
    // target (a directory, a link, another copy's file) is neither in the way
    // nor written through.
    auto temporary = createTemporary(*target);
    if (!temporary) return std::unexpected(temporary.error());
    auto& [tmp, fd] = *temporary;
    if (auto filled = fillNewFile(fd, tmp, bytes); !filled) return std::unexpected(filled.error());
    if (stillLocked) {
        const auto locked = stillLocked();
        if (!locked || !*locked) ::unlink(tmp.c_str());
        if (!locked) return std::unexpected(locked.error());
        if (!*locked) return false;
    }
    if (::rename(tmp.c_str(), target->c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return failure(FileTexts::kRename, tmp, *target, std::generic_category().message(err));
    }
    // Make the rename itself durable; a directory that cannot be synced is no
    // reason to report a written file as lost.
    Fd dir(::open(parentDir(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

Result<std::string> lockTarget(const std::string& path) {
    auto target = finalTarget(path);
    if (!target) return std::unexpected(target.error());
    // Checked before the lock file is made: beside a device, say, nothing may be created.
    if (auto replaceable = checkReplaceable(path, *target); !replaceable)
        return std::unexpected(replaceable.error());
    return target;
}

Result<std::intptr_t> openLockFile(const std::string& name) {
    // O_NONBLOCK: a FIFO planted under the name must not hold the save up.
    Fd fd(::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0600));
    if (fd.get() < 0) {
        if (errno == ELOOP) return failure(FileTexts::kLockThroughLink, name);
        return std::unexpected(sysError(FileTexts::kOpen, name, errno));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return std::unexpected(sysError(FileTexts::kStat, name, errno));
    if (!S_ISREG(st.st_mode)) return failure(FileTexts::kNotRegular, name);
    return fd.release();
}

Result<bool> tryLockFile(std::intptr_t handle, const std::string& name) {
    const bool failed = fileLocksFailForTests()
                            ? (errno = ENOLCK, true)
                            : ::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) != 0;
    if (!failed) return true;
    if (errno == EWOULDBLOCK || errno == EINTR) return false;
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
        return failure(ErrorKind::NoLocks, FileTexts::kNoLocks, parentDir(name));
    return std::unexpected(sysError(FileTexts::kLock, name, errno));
}

Result<std::optional<std::intptr_t>> createLockFile(const std::string& name,
                                                    std::string_view content) {
    auto fd = createNew(name);
    if (!fd) {
        if (fd.error().is(ErrorKind::Exists)) return std::nullopt;
        return std::unexpected(fd.error());
    }
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd->get(), content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::unlink(name.c_str());
            return std::unexpected(sysError(FileTexts::kWrite, name, err));
        }
        done += static_cast<std::size_t>(n);
    }
    return fd->release();
}

Result<bool> isFileAt(std::intptr_t handle, const std::string& name) {
    struct stat held {};
    struct stat named {};
    if (::fstat(static_cast<int>(handle), &held) != 0)
        return std::unexpected(sysError(FileTexts::kStat, name, errno));
    if (::lstat(name.c_str(), &named) != 0) {
        if (errno == ENOENT) return false;
        return std::unexpected(sysError(FileTexts::kStat, name, errno));
    }
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void closeLockFile(std::intptr_t handle) { ::close(static_cast<int>(handle)); }

bool removeFile(const std::string& name) { return ::unlink(name.c_str()) == 0; }

Result<std::chrono::seconds> fileAge(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0)
        return std::unexpected(sysError(FileTexts::kStat, name, errno));
    return std::chrono::seconds(std::time(nullptr) - st.st_mtime);
}

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::uint64_t processId() { return static_cast<std::uint64_t>(::getpid()); }

bool processRunning(std::uint64_t id) {
    // EPERM: it runs, as another user.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace detail

}  // namespace corvane::util
