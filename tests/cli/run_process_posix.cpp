/*
 * Spawns one program, waits for it to end and returns its exit status or ending signal, its CPU
 * time and, if captured, its output. The stream mode first decides which descriptors will stand
 * behind standard output and error; file actions then put them in place inside the child. Captured
 * output goes to temporary files read only after the wait, so a child that writes a lot cannot
 * block on a full pipe.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "run_process.h"

namespace corvane::testing {
namespace {

std::string readAll(int fd) {
    std::string text;
    char buf[4096];
    // The child wrote through a duplicate of this descriptor and so moved the shared offset to the
    // end; without rewinding, nothing would be read.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
}

}  // namespace

Outcome runProcess(const std::string& path, const std::vector<std::string>& argv, Streams streams) {
    const bool captured = streams == Streams::Captured;
    std::FILE* outFile = captured ? std::tmpfile() : nullptr;
    std::FILE* errFile = captured ? std::tmpfile() : nullptr;
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    int outFd = captured ? fileno(outFile) : -1;
    int errFd = captured ? fileno(errFile) : -1;
    if (streams == Streams::ClosedPipes) {
        if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
        close(outPipe[0]);  // nobody will ever read: writes fail with EPIPE
        close(errPipe[0]);
        outFd = outPipe[1];
        errFd = errPipe[1];
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (streams == Streams::Discarded) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Actions run in the order they were added, so descriptor 1 is already the null device
        // when it is copied to 2.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    }
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so a caller that ignores SIGPIPE would pass
    // that on. The set takes effect only with the flag given below.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    // If the spawn fails, the outcome keeps status -1 and signal 0, a pair that neither an exit
    // nor a fatal signal produces.
    if (posix_spawn(&pid, path.c_str(), &actions, &attr, args.data(), environ) == 0) {
        int wstatus = 0;
        rusage usage{};
        // A signal arriving in the caller can interrupt the wait, which is then repeated. wait4
        // reports the usage of this child, not a total over earlier ones.
        while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(wstatus)) outcome.status = WEXITSTATUS(wstatus);
        if (WIFSIGNALED(wstatus)) outcome.signal = WTERMSIG(wstatus);
        // User time of 30000 microseconds and system time of 20000 add up to 0.05 seconds.
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            outcome.cpuSeconds +=
                static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (streams == Streams::ClosedPipes) {
        close(outPipe[1]);
        close(errPipe[1]);
    } else if (captured) {
        outcome.out = readAll(fileno(outFile));
        outcome.err = readAll(fileno(errFile));
        (void)std::fclose(outFile);  // read-only: nothing to lose
        (void)std::fclose(errFile);
    }
    return outcome;
}

}  // namespace corvane::testing
