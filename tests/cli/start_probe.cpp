// Preloaded into the executable: runs after what the executable runs first
// of all but before main, and writes to standard error what another process
// or a core dump could take from it at that moment.

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

[[gnu::constructor]] void reportAtStart() {
    std::string line = "at start:";
    std::array<char, 4096> cmdline{};
    const int fd = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd < 0 ? 0 : ::read(fd, cmdline.data(), cmdline.size());
    ::close(fd);
    for (ssize_t i = 0; i < n; ++i) line += cmdline[i] == '\0' ? ' ' : cmdline[i];
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    line += "core limit " + std::to_string(core.rlim_cur) + ", dumpable " +
            std::to_string(::prctl(PR_GET_DUMPABLE)) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace
