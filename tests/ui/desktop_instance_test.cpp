// Two desktop processes on one home directory: the second hands over to the
// first and ends with status 0; a copy killed outright leaves a lock that the
// next start takes over; the command line runs beside a desktop copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kExe = CORVANE_EXE;
// Generous: the machine may be busy; every wait ends as soon as its condition holds.
constexpr auto kTimeout = 60s;

bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

pid_t start(std::vector<std::string> args, const std::string& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, kExe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status once the process has ended, or nothing while it runs.
std::optional<int> exitStatus(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DesktopInstance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(runtimeDir().c_str(), 0700), 0);
        ::setenv("HOME", home_.path().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtimeDir().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override {
        for (const pid_t pid : running_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    [[nodiscard]] std::string runtimeDir() const { return home_.file("run"); }
    [[nodiscard]] std::string log() const { return home_.file("log"); }

    // The process named in the instance lock, or 0 while there is none.
    [[nodiscard]] pid_t lockOwner() const {
        for (const auto& entry : fs::directory_iterator(runtimeDir())) {
            if (entry.path().extension() != ".lock") continue;
            std::ifstream in(entry.path());
            pid_t pid = 0;
            if (in >> pid) return pid;
        }
        return 0;
    }

    pid_t startDesktop() {
        const pid_t pid = start({"corvane"}, log());
        if (pid > 0) running_.push_back(pid);
        return pid;
    }
    void end(pid_t pid, int signal) {
        ::kill(pid, signal);
        ::waitpid(pid, nullptr, 0);
        std::erase(running_, pid);
    }

    // A start that must hand over and end by itself; its status.
    std::optional<int> handOver() {
        const pid_t pid = start({"corvane"}, log());
        std::optional<int> status;
        if (!waitFor([&] { return (status = exitStatus(pid)).has_value(); })) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return status;
    }

    corvane::test::TempDir home_;
    std::vector<pid_t> running_;
};

TEST_F(DesktopInstance, SecondStartHandsOverAndAKilledCopysLockIsTakenOver) {
    const pid_t first = startDesktop();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(waitFor([&] { return lockOwner() == first; }));

    EXPECT_EQ(handOver(), 0);
    EXPECT_EQ(exitStatus(first), std::nullopt) << "the first copy runs on";

    const std::string cli = home_.file("cli");
    const pid_t line = start({"corvane", "-cli", "-account", "example.com", "-passcode",
                              "correct horse", "-pin", "1234"},
                             cli);
    std::optional<int> lineStatus;
    ASSERT_TRUE(waitFor([&] { return (lineStatus = exitStatus(line)).has_value(); }));
    EXPECT_EQ(lineStatus, 0);
    std::ifstream printed(cli);
    std::string password;
    EXPECT_TRUE(std::getline(printed, password));
    EXPECT_EQ(password, "99vLnc4T") << "the command line is not affected";

    end(first, SIGKILL);
    const pid_t next = startDesktop();
    ASSERT_GT(next, 0);
    ASSERT_TRUE(waitFor([&] { return lockOwner() == next; })) << "the stale lock is taken over";
    EXPECT_EQ(handOver(), 0);
    EXPECT_EQ(exitStatus(next), std::nullopt);
    end(next, SIGTERM);
}

}  // namespace
