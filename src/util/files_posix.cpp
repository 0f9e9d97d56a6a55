#include "util/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace corvane::util {
namespace {

Error sysError(std::string_view op, const std::string& path, int err) {
    return Error{std::string(op) + " " + path + ": " + std::strerror(err),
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

}  // namespace

Result<std::string> readFile(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::unexpected(sysError("open", path, errno));
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(sysError("read", path, errno));
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    return data;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string tmp = path + ".tmp";
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) return std::unexpected(sysError("open", tmp, errno));
    // An existing file keeps its old mode through O_CREAT; force owner-only.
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
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        return std::unexpected(Error{"rename " + tmp + " " + path + ": " + std::strerror(errno),
                                     ErrorKind::Other, nullptr});
    }
    // Make the rename itself durable; a directory that cannot be synced is no
    // reason to report a written file as lost.
    Fd dir(::open(parentDir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

}  // namespace corvane::util
