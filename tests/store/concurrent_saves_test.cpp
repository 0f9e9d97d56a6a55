// Two processes, not threads, saving into one file as fast as they can: every
// accepted save must last, and none may be refused.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "../support/temp_dir.h"
#include "config/prefs.h"
#include "store/db.h"
#include "util/files.h"

namespace corvane {
namespace {

constexpr const char* kSeconds = "3";

struct Saver {
    pid_t pid = -1;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
};

Saver start(const char* mode, const std::string& dir, const std::string& prefix) {
    Saver saver;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(saver.out), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(saver.err), 2);
    const std::array<std::string, 5> args = {"corvane_save_loop", mode, dir, prefix, kSeconds};
    char* argv[] = {const_cast<char*>(args[0].c_str()), const_cast<char*>(args[1].c_str()),
                    const_cast<char*>(args[2].c_str()), const_cast<char*>(args[3].c_str()),
                    const_cast<char*>(args[4].c_str()), nullptr};
    EXPECT_EQ(posix_spawn(&saver.pid, SAVE_LOOP, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return saver;
}

std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    (void)std::fclose(file);  // read to the end: nothing to lose
    return text;
}

// How many saves the process made once it ended without a refusal.
int finish(Saver& saver) {
    int status = 0;
    waitpid(saver.pid, &status, 0);
    const std::string out = contents(saver.out);
    const std::string err = contents(saver.err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    return out.empty() ? 0 : std::stoi(out);
}

// Runs savers "a-" and "b-" side by side; how many saves each made.
std::pair<int, int> saveTogether(const char* mode, const std::string& dir) {
    Saver a = start(mode, dir, "a-");
    Saver b = start(mode, dir, "b-");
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
