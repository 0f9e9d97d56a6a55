#include "util/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace corvane::util {
namespace {

Error sysError(std::string_view op, const std::string& path, int err) {
    return Error{std::string(op) + " " + path + ": " + std::generic_category().message(err),
                 err == ENOENT ? ErrorKind::NotFound : ErrorKind::Other, nullptr};
}

// Owns a file descriptor for the length of one operation.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    // Closes now so that a failing close is seen (it can report a lost write).
    int close() { return ::close(std::exchange(fd_, -1)); }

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
        if (n < 0) return std::unexpected(sysError("readlink", current, errno));
        if (static_cast<std::size_t>(n) == target.size()) {
            return std::unexpected(sysError("readlink", current, ENAMETOOLONG));
        }
        target.resize(static_cast<std::size_t>(n));
        current = target.starts_with('/') ? target : parentDir(current) + "/" + target;
    }
    return std::unexpected(sysError("open", path, ELOOP));
}

}  // namespace

Result<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK so that a FIFO does not wait for a writer: it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return std::unexpected(sysError("open", path, errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::unexpected(sysError("stat", path, errno));
    if (!S_ISREG(st.st_mode)) {
        return failure(path + " is not a regular file");
    }
    const auto tooLarge = [&] {
        return failure(path + " is larger than " + std::to_string(maxBytes) + " bytes");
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
            return std::unexpected(sysError("read", path, errno));
        }
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maxBytes - data.size()) return tooLarge();
        data.append(buf, static_cast<std::size_t>(n));
    }
    return data;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes) {
    const auto target = finalTarget(path);
    if (!target) return std::unexpected(target.error());
    const std::string tmp = *target + ".tmp";
    // Whatever a crash or someone else left under the temporary name (a hard
    // link to a file of value, a FIFO, a symbolic link) loses only its name.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        return std::unexpected(sysError("remove", tmp, errno));
    }
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) return std::unexpected(sysError("open", tmp, errno));
    // The umask may have narrowed the mode; the file is owner read and write.
    if (::fchmod(fd.get(), 0600) != 0) return std::unexpected(sysError("chmod", tmp, errno));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(sysError("write", tmp, errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return std::unexpected(sysError("sync", tmp, errno));
    if (fd.close() != 0) return std::unexpected(sysError("close", tmp, errno));
    if (::rename(tmp.c_str(), target->c_str()) != 0) {
        return failure("rename " + tmp + " " + *target + ": " +
                       std::generic_category().message(errno));
    }
    // Make the rename itself durable; a directory that cannot be synced is no
    // reason to report a written file as lost.
    Fd dir(::open(parentDir(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

}  // namespace corvane::util
