// The whole command-line process for a legacy type-0 and a v3 password:
// start, load, parse, derive, print, exit, with the children's CPU time. On
// POSIX a run of /bin/true shows the floor.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/cli/run_process.h"
#include "cpu_time.h"

namespace {

using corvane::testing::Streams;

// Runs the program once per iteration with its output discarded.
void runEach(benchmark::State& state, const std::string& path,
             const std::vector<std::string>& argv) {
    double cpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        const corvane::testing::Outcome outcome =
            corvane::testing::runProcess(path, argv, Streams::Discarded);
        if (outcome.status != 0) state.SkipWithError("the program failed");
        cpu += outcome.cpuSeconds;
    }
    corvane::bench::reportCpu(state, cpu);
}

void runCli(benchmark::State& state, std::vector<std::string> extra) {
    std::vector<std::string> argv{"corvane",   "-cli",          "-account", "example.com",
                                  "-passcode", "correct horse", "-pin",     "1234"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    runEach(state, CORVANE_EXE, argv);
}

void BM_CliLegacyType0(benchmark::State& state) { runCli(state, {}); }
BENCHMARK(BM_CliLegacyType0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliV3(benchmark::State& state) { runCli(state, {"-v3"}); }
BENCHMARK(BM_CliV3)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifndef _WIN32
void BM_SpawnTrue(benchmark::State& state) { runEach(state, "/bin/true", {"true"}); }
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
