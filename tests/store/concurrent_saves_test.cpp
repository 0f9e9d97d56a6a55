// Two processes, not threads, saving into one file as fast as they can: every
// accepted save must last, and none may be refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <utility>

#include "../cli/run_process.h"
#include "../support/temp_dir.h"
#include "config/prefs.h"
#include "store/db.h"
#include "util/files.h"

namespace corvane {
namespace {

constexpr const char* kSeconds = "3";

// One saver running on its own while the caller starts the other.
std::future<testing::Outcome> start(const char* mode, const std::string& dir,
                                    const std::string& prefix) {
    return std::async(std::launch::async, [=] {
        return testing::runProcess(SAVE_LOOP, {"corvane_save_loop", mode, dir, prefix, kSeconds});
    });
}

// How many saves the process made once it ended without a refusal.
int finish(std::future<testing::Outcome>& saver) {
    const testing::Outcome outcome = saver.get();
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out.empty() ? 0 : std::stoi(outcome.out);
}

// Runs savers "a-" and "b-" side by side; how many saves each made.
std::pair<int, int> saveTogether(const char* mode, const std::string& dir) {
    auto a = start(mode, dir, "a-");
    auto b = start(mode, dir, "b-");
    const int savedA = finish(a);
    const int savedB = finish(b);
    EXPECT_GT(savedA, 0);
    EXPECT_GT(savedB, 0);
    return {savedA, savedB};
}

TEST(ConcurrentSaves, TwoProcessesSavingIntoOneStoreLoseNothing) {
    test::TempDir dir;
    const auto [savedA, savedB] = saveTogether("store", dir.path());

    std::set<std::string> expected;
    for (int i = 0; i < savedA; ++i) expected.insert("a-" + std::to_string(i));
    for (int i = 0; i < savedB; ++i) expected.insert("b-" + std::to_string(i));
    auto db = store::Open(dir.path(), "correct horse", "1234");
    ASSERT_TRUE(db) << db.error().message;
    std::set<std::string> stored;
    const auto records = db->GetAll().value();
    for (const store::AccountDetails& record : records) stored.insert(record.AccountName);
    EXPECT_EQ(stored, expected);
}

TEST(ConcurrentSaves, TwoProcessesSavingPreferencesLeaveTheLastWritersWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "the preferences live in the profile folder, which cannot be moved for a test";
#endif
    test::TempDir home;
    const auto [savedA, savedB] = saveTogether("prefs", home.path());

    const std::string file = util::readFile(home.file(".corvane.json")).value();
    EXPECT_THAT(file,
                ::testing::AnyOf(::testing::HasSubstr("\"a-" + std::to_string(savedA - 1) + "\""),
                                 ::testing::HasSubstr("\"b-" + std::to_string(savedB - 1) + "\"")));
    EXPECT_FALSE(std::filesystem::exists(home.file(".corvane.json.bad"))) << "never malformed";
}

}  // namespace
}  // namespace corvane
