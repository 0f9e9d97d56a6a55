#include "cli/prompt.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <utility>

#include "util/secure_bytes.h"

namespace corvane::cli {

namespace {

// What the signal handlers need while a prompt waits with echo off.
termios savedTerminal{};  // as the user had it
termios quietTerminal{};  // echo off
std::string_view shownLabel;
volatile std::sig_atomic_t promptActive = 0;
std::array<struct sigaction, NSIG> previousActions{};
std::array<bool, NSIG> taken{};

// Any signal that ends the program by default (or by a handler of its own),
// not one that stops or continues it, which the prompt survives.
bool endsTheProgram(int sig) {
    switch (sig) {
        case SIGKILL:
        case SIGSTOP:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
        case SIGCONT:
        case SIGCHLD:
        case SIGURG:
        case SIGWINCH: return false;
        default: return true;
    }
}

// A handler that ran meanwhile (a stop and `fg`) interrupts the call.
bool setTerminal(int when, const termios& settings) {
    int done = 0;
    while ((done = ::tcsetattr(STDIN_FILENO, when, &settings)) != 0 && errno == EINTR) {
    }
    return done == 0;
}

// The typed part of a passcode must not reach whatever reads the terminal
// next, where the shell would show it, and echo must be on again. A failure
// here has nobody left to tell.
void restoreTerminal() {
    if (promptActive != 0) setTerminal(TCSAFLUSH, savedTerminal);
}

void onEndingSignal(int sig) {
    const int savedErrno = errno;
    restoreTerminal();
    ::sigaction(sig, &previousActions[static_cast<std::size_t>(sig)], nullptr);
    (void)std::raise(sig);  // delivered as before once this handler returns
    errno = savedErrno;
}

// Echo off again after a stop, where the shell may have turned it on; the
// line typed so far went with the stop, so the label shows again.
void quietAgain() {
    termios now{};
    if (promptActive == 0 || ::tcgetattr(STDIN_FILENO, &now) != 0 || (now.c_lflag & ECHO) == 0)
        return;
    if (!setTerminal(TCSANOW, quietTerminal)) return;
    (void)!::write(STDERR_FILENO, shownLabel.data(), shownLabel.size());
}

void onContinue(int /*sig*/) {
    const int savedErrno = errno;
    quietAgain();
    errno = savedErrno;
}

// Stops with the terminal as the user had it; a process group that nobody
// could continue is not stopped, and reads on quietly.
void onStop(int /*sig*/) {
    const int savedErrno = errno;
    restoreTerminal();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    struct sigaction ours {};
    ::sigaction(SIGTSTP, &stop, &ours);
    sigset_t pending{};
    sigemptyset(&pending);
    sigaddset(&pending, SIGTSTP);
    ::pthread_sigmask(SIG_UNBLOCK, &pending, nullptr);
    (void)std::raise(SIGTSTP);
    ::sigaction(SIGTSTP, &ours, nullptr);
    quietAgain();
    errno = savedErrno;
}

// Echo off on standard input for its lifetime; the line feed still echoes.
// Until then every signal that ends the program, stops or continues it
// puts the terminal right first; ignored ones stay ignored.
class EchoOff {
public:
    explicit EchoOff(std::string_view label) {
        if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
        quietTerminal = savedTerminal;
        quietTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quietTerminal.c_lflag |= ECHONL;
        shownLabel = label;
        for (int sig = 1; sig < NSIG; ++sig) {
            if (endsTheProgram(sig)) take(sig, onEndingSignal);
        }
        take(SIGTSTP, onStop);
        take(SIGCONT, onContinue);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        promptActive = setTerminal(TCSAFLUSH, quietTerminal) ? 1 : 0;
    }
    ~EchoOff() {
        restoreTerminal();
        promptActive = 0;
        for (int sig = 1; sig < NSIG; ++sig) {
            const auto at = static_cast<std::size_t>(sig);
            if (std::exchange(taken[at], false)) ::sigaction(sig, &previousActions[at], nullptr);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    static void take(int sig, void (*handler)(int)) {
        const auto at = static_cast<std::size_t>(sig);
        struct sigaction action {};
        action.sa_handler = handler;
        if (::sigaction(sig, nullptr, &previousActions[at]) != 0 ||
            previousActions[at].sa_handler == SIG_IGN)
            return;
        taken[at] = ::sigaction(sig, &action, nullptr) == 0;
    }
};

// One line from standard input without its line end; empty at end of input.
// The bytes go straight into locked memory; growing copies them to a larger
// buffer and wipes the old one.
util::SecureBytes readSecretLine() {
    util::SecureBytes line(256);
    std::size_t length = 0;
    for (;;) {
        if (length == line.size()) {
            util::SecureBytes larger(line.size() * 2);
            std::memcpy(larger.data(), line.data(), length);
            line = std::move(larger);
        }
        const ssize_t n = ::read(STDIN_FILENO, line.data() + length, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || line.data()[length] == '\n') break;
        ++length;
    }
    if (length > 0 && line.data()[length - 1] == '\r') --length;
    return util::SecureBytes(line.view().substr(0, length));
}

void ask(std::string_view label, util::SecureBytes& into, std::ostream& err) {
    const EchoOff quiet(label);  // before the prompt, so nothing typed after it shows
    writeLines(err, label);
    into = readSecretLine();
}

}  // namespace

void promptForMissingSecrets(Options& options, std::ostream& err) {
    if (::isatty(STDIN_FILENO) == 0) return;
    if (options.passcode.empty()) ask("Passcode: ", options.passcode, err);
    if (options.pin.empty()) ask("PIN: ", options.pin, err);
}

}  // namespace corvane::cli
