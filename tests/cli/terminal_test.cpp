// The executable run on a pseudo-terminal, as a user at a shell runs it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// corvane (or a program that runs it) with a new terminal as its controlling
// terminal, standard input and standard error; standard output is a pipe.
// Given a folder, it runs there with core dumps as large as the user may
// allow, as under `ulimit -c hard`.
class TerminalRun {
public:
    explicit TerminalRun(std::vector<std::string> args, const std::string& dumpDir = {})
        : TerminalRun(CORVANE_EXE, std::move(args), dumpDir) {}
    TerminalRun(const char* program, std::vector<std::string> args,
                const std::string& dumpDir = {}) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        const std::string slaveName = ::ptsname(master_);
        int out[2];
        if (::pipe(out) != 0) return;
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int slave =
                ::open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
            ::dup2(slave, 0);
            ::dup2(out[1], 1);
            ::dup2(slave, 2);
            if (!dumpDir.empty()) {
                rlimit core{};
                if (::chdir(dumpDir.c_str()) != 0 || ::getrlimit(RLIMIT_CORE, &core) != 0)
                    ::_exit(126);
                core.rlim_cur = core.rlim_max;  // above it only root may go
                if (::setrlimit(RLIMIT_CORE, &core) != 0) ::_exit(126);
            }
            ::close(master_);
            ::close(out[0]);
            ::execv(program, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
    }
    ~TerminalRun() {
        // Hanging up first ends a program still waiting at a prompt, so a
        // failed check ends the test instead of blocking it.
        ::close(master_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        ::close(out_);
    }
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    // What the terminal shows up to and including `text`, or all it showed
    // when the program fell silent first.
    std::string waitFor(const std::string& text) {
        std::string seen;
        while (!seen.ends_with(text)) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 10'000) != 1) break;
            char c = 0;
            if (::read(master_, &c, 1) != 1) break;
            seen += c;
        }
        return seen;
    }
    void type(const std::string& line) {
        ASSERT_EQ(::write(master_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    void signal(int sig) const { ASSERT_EQ(::kill(pid_, sig), 0); }
    // What is still waiting in the terminal's input for the next program to
    // read: what the line being typed held, then the line end given here.
    [[nodiscard]] std::string pendingInput() {
        type("\n");
        const int slave = ::open(::ptsname(master_), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        std::string text(256, '\0');
        const ssize_t n = ::read(slave, text.data(), text.size());
        ::close(slave);
        text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return text;
    }
    [[nodiscard]] bool echoes() const {
        termios t{};
        return ::tcgetattr(master_, &t) == 0 && (t.c_lflag & ECHO) != 0;
    }
    [[nodiscard]] std::string commandLine() const {
        const int fd = ::open(("/proc/" + std::to_string(pid_) + "/cmdline").c_str(), O_RDONLY);
        std::string text(4096, '\0');
        const ssize_t n = ::read(fd, text.data(), text.size());
        ::close(fd);
        text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return text;
    }
    // Standard output to its end, and the exit status.
    std::pair<std::string, int> finish() {
        std::string text;
        char buf[256];
        for (ssize_t n; (n = ::read(out_, buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<std::size_t>(n));
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
    // The raw wait status once the program ended.
    int waitStatus() {
        int status = 0;
        ::waitpid(std::exchange(pid_, -1), &status, 0);
        return status;
    }

private:
    int master_ = -1;
    int out_ = -1;
    pid_t pid_ = -1;
};

TEST(Terminal, MissingSecretsAreAskedForWithEchoOffAndGivenOnesHidden) {
    TerminalRun run({"corvane", "-cli", "-account", "example.com", "-pin", "1234"});
    ASSERT_EQ(run.waitFor("Passcode: "), "Passcode: ");
    const std::string cmdline = run.commandLine();
    EXPECT_EQ(cmdline, std::string("corvane\0-cli\0-account\0example.com\0-pin\0xxxx\0", 44));
    EXPECT_FALSE(run.echoes());

    run.type("correct horse\n");
    EXPECT_EQ(run.waitFor("\n"), "\r\n");  // the line end alone shows
    EXPECT_EQ(run.finish(), std::make_pair(std::string("99vLnc4T\n"), 0));
    EXPECT_TRUE(run.echoes());
}

TEST(Terminal, BothSecretsAreAskedForPasscodeFirst) {
    TerminalRun run({"corvane", "-cli", "-account", "example.com"});
    ASSERT_EQ(run.waitFor("Passcode: "), "Passcode: ");
    run.type("correct horse\n");
    EXPECT_EQ(run.waitFor("PIN: "), "\r\nPIN: ");
    run.type("1234\n");
    EXPECT_EQ(run.finish(), std::make_pair(std::string("99vLnc4T\n"), 0));
}

// Ctrl-Z and `fg` once brought the prompt back with echo on: the rest of the
// passcode showed. Stopped, the terminal is as the user had it; continued,
// echo is off again, even where the shell turned it on meanwhile.
TEST(Terminal, StopAndContinueAtThePromptKeepTheEchoRight) {
    const std::string script =
        "\"$0\" -cli -account example.com -pin 1234; read -r; stty echo; fg >/dev/null";
    TerminalRun run("/bin/bash", {"bash", "-m", "-c", script, CORVANE_EXE});
    ASSERT_EQ(run.waitFor("Passcode: "), "Passcode: ");
    run.type("correct");
    run.type("\x1a");  // the terminal's suspend character
    run.waitFor("Stopped");
    run.type("shown\n");
    EXPECT_TRUE(run.waitFor("shown").ends_with("shown")) << "echo is on while stopped";

    EXPECT_TRUE(run.waitFor("Passcode: ").ends_with("Passcode: ")) << "asked again after fg";
    EXPECT_FALSE(run.echoes());
    run.type("correct horse\n");
    EXPECT_EQ(run.waitFor("\n"), "\r\n");  // the line end alone shows
    EXPECT_EQ(run.finish(), std::make_pair(std::string("99vLnc4T\n"), 0));
    EXPECT_TRUE(run.echoes());
}

// Started with `&`, the prompt stops as it turns echo off; after `fg` it
// once read on with echo on, the turning off cut short by the continue.
TEST(Terminal, PromptStartedInTheBackgroundHasEchoOffOnceInTheForeground) {
    const std::string script = "\"$0\" -cli -account example.com -pin 1234 & wait; fg >/dev/null";
    TerminalRun run("/bin/bash", {"bash", "-m", "-c", script, CORVANE_EXE});
    EXPECT_TRUE(run.waitFor("Passcode: ").ends_with("Passcode: "));
    EXPECT_FALSE(run.echoes());
    run.type("correct horse\n");
    EXPECT_EQ(run.waitFor("\n"), "\r\n");
    EXPECT_EQ(run.finish(), std::make_pair(std::string("99vLnc4T\n"), 0));
}

// A fatal signal at the prompt once left echo off, and the typed part of the
// passcode in the terminal's input, where the shell read it as a command.
TEST(Terminal, SignalsThatEndTheProgramAtThePromptRestoreTheTerminal) {
    for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGTERM, SIGHUP, SIGUSR1, SIGALRM}) {
        SCOPED_TRACE(::strsignal(sig));
        TerminalRun run({"corvane", "-cli", "-account", "example.com"});
        ASSERT_EQ(run.waitFor("Passcode: "), "Passcode: ");
        run.type("correct");
        // The line discipline takes typed bytes on a worker of the kernel's.
        ::usleep(100'000);
        run.signal(sig);
        const int status = run.waitStatus();
        // A sanitizer's own handler may end it with a status instead.
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) != 0);
        EXPECT_TRUE(run.echoes());
        EXPECT_EQ(run.pendingInput(), "\n");
    }
}

// Ctrl-\ at the prompt once wrote a core file holding the typed passcode.
TEST(Terminal, QuitAtThePromptLeavesNoCoreDumpOfTheSecrets) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("corvane-dump-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        TerminalRun run({"corvane", "-cli", "-account", "example.com"}, dir.string());
        ASSERT_EQ(run.waitFor("Passcode: "), "Passcode: ");
        run.type("correct horse\n");
        ASSERT_EQ(run.waitFor("PIN: "), "\r\nPIN: ");
        run.type("\x1c");  // the terminal's quit character
        const int status = run.waitStatus();
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGQUIT);
        EXPECT_FALSE(WCOREDUMP(status));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no core file of any name";
    std::filesystem::remove_all(dir);
}

}  // namespace
