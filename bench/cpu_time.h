#pragma once

// Google Benchmark's CPU time covers the calling thread only; derivations
// spread over a pool of threads and child processes do not show there. These
// report user+sys time per iteration as the "cpu_ms" counter, next to the
// wall time: of the whole process, or of the children a benchmark ran.
#include <benchmark/benchmark.h>

#ifdef _WIN32
#include <windows.h>

#include <cstdint>
#else
#include <sys/resource.h>
#endif

namespace corvane::bench {

inline double ownCpuSeconds() {
#ifdef _WIN32
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {  // in units of 100 ns
        return static_cast<double>(static_cast<std::uint64_t>(t.dwHighDateTime) << 32 |
                                   t.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
#else
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(r.ru_utime) + seconds(r.ru_stime);
#endif
}

inline void reportCpu(benchmark::State& state, double seconds) {
    state.counters["cpu_ms"] =
        benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
}

// The whole process's time from construction to destruction.
class ProcessCpu {
public:
    explicit ProcessCpu(benchmark::State& state) : state_(state), start_(ownCpuSeconds()) {}
    ~ProcessCpu() { reportCpu(state_, ownCpuSeconds() - start_); }
    ProcessCpu(const ProcessCpu&) = delete;
    ProcessCpu& operator=(const ProcessCpu&) = delete;

private:
    benchmark::State& state_;
    double start_;
};

}  // namespace corvane::bench
