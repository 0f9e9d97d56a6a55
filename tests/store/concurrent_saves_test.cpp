// Processes, not threads, saving into one file as fast as they can: every
// accepted save must last, and none may be refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../cli/run_process.h"
#include "../support/temp_dir.h"
#include "config/prefs.h"
#include "store/db.h"
#include "util/files.h"

namespace corvane {
namespace {

constexpr const char* kSeconds = "3";

// One saver running on its own while the caller starts the others.
std::future<testing::Outcome> start(const char* mode, const std::string& dir,
                                    const std::string& prefix, bool noLocks = false) {
    return std::async(std::launch::async, [=] {
        std::vector<std::string> args = {"corvane_save_loop", mode, dir, prefix, kSeconds};
        if (noLocks) args.emplace_back("nolocks");
        return testing::runProcess(SAVE_LOOP, args);
    });
}

// How many saves the process made once it ended without a refusal.
int finish(std::future<testing::Outcome>& saver) {
    const testing::Outcome outcome = saver.get();
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out.empty() ? 0 : std::stoi(outcome.out);
}

// Runs savers "a-", "b-" and so on side by side; how many saves each made.
std::vector<int> saveTogether(const char* mode, const std::string& dir, int savers,
                              bool noLocks = false) {
    std::vector<std::future<testing::Outcome>> running;
    running.reserve(static_cast<std::size_t>(savers));
    for (int i = 0; i < savers; ++i)
        running.push_back(start(mode, dir, std::string(1, char('a' + i)) + "-", noLocks));
    std::vector<int> saved;
    for (auto& saver : running) {
        saved.push_back(finish(saver));
        EXPECT_GT(saved.back(), 0);
    }
    return saved;
}

struct StoreCase {
    const char* name;
    int savers;
    bool deleteLockFile;  // as a sync client or a cleaner might, over and over
    bool noLocks;         // as on a share without file locks
};

class ConcurrentStoreSaves : public ::testing::TestWithParam<StoreCase> {};

// Every accepted save lasts: a deleted lock file is not a lock lost, and a
// share without file locks still keeps the savers apart.
TEST_P(ConcurrentStoreSaves, LoseNothing) {
    const StoreCase& c = GetParam();
    test::TempDir dir;
    std::atomic<bool> done{false};
    std::atomic<int> removed{0};
    std::thread deleter;
    if (c.deleteLockFile) {
        deleter = std::thread([&] {
            const std::filesystem::path lock = dir.file("corvane.enc.lock");
            std::error_code ignored;
            while (!done) {
                if (std::filesystem::remove(lock, ignored)) ++removed;
                // With three savers the lock is nearly always held, so each
                // deletion lands in a save. The pause leaves room for a save to
                // finish on a slow, loaded machine (sanitizers, a shared disk's
                // sync): one deleting faster than any save ends is refused, as
                // no lock could help.
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
        });
    }
    const std::vector<int> saved = saveTogether("store", dir.path(), c.savers, c.noLocks);
    done = true;
    if (deleter.joinable()) deleter.join();
    if (c.deleteLockFile) {
        EXPECT_GT(removed, 0) << "the lock file was never deleted mid-run";
    }

    std::set<std::string> expected;
    for (std::size_t s = 0; s < saved.size(); ++s) {
        for (int i = 0; i < saved[s]; ++i)
            expected.insert(std::string(1, char('a' + s)) + "-" + std::to_string(i));
    }
    auto db = store::Open(dir.path(), "correct horse", "1234");
    ASSERT_TRUE(db) << db.error().message;
    std::set<std::string> stored;
    const auto records = db->GetAll().value();
    for (const store::AccountDetails& record : records) stored.insert(record.AccountName);
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(records.size(), expected.size()) << "no record twice";
    EXPECT_FALSE(std::filesystem::exists(dir.file("corvane.enc.saving"))) << "released";
}

INSTANTIATE_TEST_SUITE_P(Savers, ConcurrentStoreSaves,
                         ::testing::Values(StoreCase{"two", 2, false, false},
                                           StoreCase{"three_lock_file_deleted", 3, true, false},
                                           StoreCase{"four_without_locks", 4, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ConcurrentSaves, TwoProcessesSavingPreferencesLeaveTheLastWritersWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "the preferences live in the profile folder, which cannot be moved for a test";
#endif
    test::TempDir home;
    const std::vector<int> saved = saveTogether("prefs", home.path(), 2);
    const int savedA = saved[0];
    const int savedB = saved[1];

    const std::string file = util::readFile(home.file(".corvane.json")).value();
    EXPECT_THAT(file,
                ::testing::AnyOf(::testing::HasSubstr("\"a-" + std::to_string(savedA - 1) + "\""),
                                 ::testing::HasSubstr("\"b-" + std::to_string(savedB - 1) + "\"")));
    EXPECT_FALSE(std::filesystem::exists(home.file(".corvane.json.bad"))) << "never malformed";
}

}  // namespace
}  // namespace corvane
