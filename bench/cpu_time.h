#pragma once

// Google Benchmark's CPU time covers the calling thread only; derivations
// spread over a pool of threads and child processes do not show there. This
// reports user+sys of the whole process (or of its finished children) per
// iteration, next to the wall time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace corvane::bench {

inline double cpuSeconds(int who) {
    rusage r{};
    getrusage(who, &r);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(r.ru_utime) + seconds(r.ru_stime);
}

// Measures from construction to destruction into the "cpu_ms" counter.
class ProcessCpu {
public:
    ProcessCpu(benchmark::State& state, int who = RUSAGE_SELF)
        : state_(state), who_(who), start_(cpuSeconds(who)) {}
    ~ProcessCpu() {
        state_.counters["cpu_ms"] = benchmark::Counter((cpuSeconds(who_) - start_) * 1e3,
                                                       benchmark::Counter::kAvgIterations);
    }
    ProcessCpu(const ProcessCpu&) = delete;
    ProcessCpu& operator=(const ProcessCpu&) = delete;

private:
    benchmark::State& state_;
    int who_;
    double start_;
};

}  // namespace corvane::bench
