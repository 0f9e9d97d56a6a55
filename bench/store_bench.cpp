// Opening the store costs one Argon2id derivation plus reading, decrypting and
// parsing the file; these measure the whole and the derivation alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/db.h"
#include "store/sealing.h"

namespace {

using namespace corvane;

constexpr std::string_view kPasscode = "correct horse battery";
constexpr std::string_view kPin = "1234";
constexpr int kRecords = 1000;

// A store directory holding kRecords records, removed at exit.
class StoreOnDisk {
public:
    // Writes a complete sealed store before any timing starts: the records as JSON text, encrypted
    // under the key derived from the same passcode and PIN that the benchmark later opens it with.
    StoreOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's own writable
        // buffer; the name goes into dir_ only once the directory exists.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        std::string json = "[";
        for (int i = 0; i < kRecords; ++i) {
            // One record takes about 150 bytes with its comma, so 256 leaves room; snprintf would
            // cut a longer one short and break the JSON.
            char record[256];
            (void)std::snprintf(
                record, sizeof record,
                R"(%s{"accountName":"account-%04d.example.com","length":16,"specialChars":true,)"
                R"("version":%d,"algorithm":1,"created":"2024-03-05T07:08:09.123456789+01:00"})",
                i == 0 ? "" : ",", i, 1 + i % 3);
            json += record;
        }
        json += ']';
        const auto key = store::detail::deriveStoreKey(kPasscode, kPin).value();
        const std::string sealed = store::detail::aesgcmEncrypt(key, json).value();
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before anything opens it.
        std::ofstream(std::filesystem::path(dir_) / store::kStoreFileName, std::ios::binary)
            << sealed;
    }
    // A copy would remove the same directory a second time, perhaps while the other object still
    // uses it.
    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;
    ~StoreOnDisk() { std::filesystem::remove_all(dir_); }

    [[nodiscard]] const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

void BM_OpenStoreOf1000Records(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count; the
    // static builds the store once, outside the timed loop.
    static const StoreOnDisk store;
    for ([[maybe_unused]] auto _ : state) {
        auto db = store::Open(store.dir(), kPasscode, kPin);
        if (!db || db->GetAll()->size() != kRecords)
            state.SkipWithError("store did not open whole");
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_OpenStoreOf1000Records)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeriveStoreKey(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        auto key = store::detail::deriveStoreKey(kPasscode, kPin);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_DeriveStoreKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
