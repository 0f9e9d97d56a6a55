#include "cli/prompt.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include "util/secure_bytes.h"

namespace corvane::cli {

namespace {

// The terminal's settings while echo is off, for a signal that ends the
// program at the prompt to put them back.
termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;
constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// On its way out, a failure here has nobody left to tell.
void restoreAndDie(int sig) {
    if (echoIsOff != 0) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    (void)std::signal(sig, SIG_DFL);
    (void)std::raise(sig);
}

// Echo off on standard input for its lifetime; the line feed still echoes.
class EchoOff {
public:
    EchoOff() {
        if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        struct sigaction action {};
        action.sa_handler = restoreAndDie;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &action, &previous_[i]);
        echoIsOff = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0 ? 1 : 0;
    }
    ~EchoOff() {
        if (echoIsOff != 0) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoIsOff = 0;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    std::array<struct sigaction, kEndingSignals.size()> previous_{};
};

// One line from standard input without its line end; empty at end of input.
void readSecretLine(std::string& into) {
    util::wipe(into);
    into.reserve(1024);  // a passcode rarely outgrows it, leaving no copies behind
    for (char c = 0;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
        into.push_back(c);
    }
    if (into.ends_with('\r')) into.pop_back();
}

void ask(std::string_view label, std::string& into, std::ostream& err) {
    const EchoOff quiet;  // before the prompt, so nothing typed after it shows
    writeLines(err, label);
    readSecretLine(into);
}

}  // namespace

void promptForMissingSecrets(Options& options, std::ostream& err) {
    if (::isatty(STDIN_FILENO) == 0) return;
    if (options.passcode.empty()) ask("Passcode: ", options.passcode, err);
    if (options.pin.empty()) ask("PIN: ", options.pin, err);
}

}  // namespace corvane::cli
