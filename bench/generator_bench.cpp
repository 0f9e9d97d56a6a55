// Derivation cost: the legacy worst case should be the MD5 compressions alone.
#include <benchmark/benchmark.h>

#include "core/generator.h"

namespace {

using corvane::core::Generate;

// Type 2 with PIN 9999: 8 blocks x 9999 chained MD5 steps.
void BM_LegacyWorstCase(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(
            Generate({"example.com", "correct horse", "9999", 1, 2, true, 0, 0}));
    }
    state.counters["md5_steps"] = 8 * 9999;
}
BENCHMARK(BM_LegacyWorstCase)->Unit(benchmark::kMillisecond);

void BM_LegacyWebsite(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(
            Generate({"example.com", "correct horse", "1234", 1, 0, false, 0, 0}));
    }
}
BENCHMARK(BM_LegacyWebsite)->Unit(benchmark::kMillisecond);

// One Argon2id run with 64 MiB and 3 passes, whatever the length.
void BM_V3(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(
            Generate({"example.com", "correct horse", "1234", 1, 1, true, 1, 0}));
    }
}
BENCHMARK(BM_V3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
