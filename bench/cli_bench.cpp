// The whole command-line process for a legacy type-0 and a v3 password:
// spawn, load, parse, derive, print, exit, with the children's CPU time. A
// spawn of /bin/true shows the floor.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "cpu_time.h"

namespace {

int runToEnd(const char* path, std::vector<char*> argv) {
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    }
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ) == 0) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void runCli(benchmark::State& state, std::vector<char*> extra) {
    std::vector<char*> argv{const_cast<char*>("corvane"),   const_cast<char*>("-cli"),
                            const_cast<char*>("-account"),  const_cast<char*>("example.com"),
                            const_cast<char*>("-passcode"), const_cast<char*>("correct horse"),
                            const_cast<char*>("-pin"),      const_cast<char*>("1234")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    const corvane::bench::ProcessCpu cpu(state, RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (runToEnd(CORVANE_EXE, argv) != 0) state.SkipWithError("corvane failed");
    }
}

void BM_CliLegacyType0(benchmark::State& state) { runCli(state, {}); }
BENCHMARK(BM_CliLegacyType0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliV3(benchmark::State& state) { runCli(state, {const_cast<char*>("-v3")}); }
BENCHMARK(BM_CliV3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpawnTrue(benchmark::State& state) {
    const corvane::bench::ProcessCpu cpu(state, RUSAGE_CHILDREN);
    for (auto _ : state) runToEnd("/bin/true", {const_cast<char*>("true")});
}
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
