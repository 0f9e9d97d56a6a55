#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace corvane::test {

// A disk that fills up after `bytes` bytes of any one file, for as long as it
// lives: writes past that fail with EFBIG instead of killing the process.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (handler_ == SIG_ERR || ::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            throw std::runtime_error("cannot simulate a full disk");
        rlimit small = saved_;
        small.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            (void)std::signal(SIGXFSZ, handler_);  // restoring what it gave back
            throw std::runtime_error("cannot simulate a full disk");
        }
    }
    // Restoring what the constructor read back cannot fail.
    ~FullDisk() {
        (void)::setrlimit(RLIMIT_FSIZE, &saved_);
        (void)std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int);
};

}  // namespace corvane::test
