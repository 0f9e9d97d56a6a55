// Argon2id at the product's two parameter sets, per compression variant,
// with a fresh work area per derivation (the command line) and with a kept
// one (the desktop); and the compression alone on blocks in cache, which is
// the part of a derivation a kernel can change.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/argon2.h"
#include "core/argon2_compress.h"
#include "core/argon2_engine.h"
#include "cpu_time.h"

namespace {

using corvane::core::argon2::Isa;

// passes, lanes and 64 MiB as the v3 generator and the store key use them.
void derive(benchmark::State& state, std::uint32_t passes, bool kept) {
    const auto isa = static_cast<Isa>(state.range(0));
    if (!corvane::core::argon2::forceIsa(isa)) {
        state.SkipWithError("variant not supported here");
        return;
    }
    std::optional<corvane::core::KeepArgon2Memory> keep;
    if (kept) {
        keep.emplace();
        benchmark::DoNotOptimize(
            corvane::core::argon2id("warm", "up the area", passes, 65536, 4, 32));
    }
    {
        const corvane::bench::ProcessCpu cpu(state);
        for ([[maybe_unused]] auto _ : state) {
            auto tag = corvane::core::argon2id("correct horse:1234", "example.com-salt", passes,
                                               65536, 4, 32);
            if (!tag) state.SkipWithError("derivation failed");
            benchmark::DoNotOptimize(tag);
        }
    }
    corvane::core::argon2::forceIsa(std::nullopt);
}

void BM_StoreKeyFresh(benchmark::State& state) { derive(state, 1, false); }
void BM_StoreKeyKept(benchmark::State& state) { derive(state, 1, true); }
void BM_V3Fresh(benchmark::State& state) { derive(state, 3, false); }
void BM_V3Kept(benchmark::State& state) { derive(state, 3, true); }

// Each block is the compression of the one before, as along a lane, so the
// time is the latency of one compression rather than its throughput.
void BM_CompressCacheHot(benchmark::State& state) {
    namespace argon2 = corvane::core::argon2;
    const auto isa = static_cast<Isa>(state.range(0));
    if (!argon2::isaSupported(isa)) {
        state.SkipWithError("variant not supported here");
        return;
    }
    const argon2::CompressFn compress = argon2::compressFor(isa);
    argon2::Block blocks[2]{};
    for (std::size_t i = 0; i < argon2::kBlockWords; ++i) blocks[1].v[i] = i * 0x9e3779b97f4a7c15;
    for ([[maybe_unused]] auto _ : state) {
        compress(blocks[0], blocks[0], blocks[1], true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompressCacheHot)->ArgName("isa")->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

void variants(benchmark::internal::Benchmark* b) {
    // isa: 0 portable, 1 SSSE3, 2 AVX2, 3 AVX-512.
    b->ArgName("isa")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_StoreKeyFresh)->Apply(variants);
BENCHMARK(BM_StoreKeyKept)->Apply(variants);
BENCHMARK(BM_V3Fresh)->Apply(variants);
BENCHMARK(BM_V3Kept)->Apply(variants);

}  // namespace
