#include <windows.h>

#include <memory>
#include <string>

#include "cli/prompt.h"
#include "util/secure_bytes.h"
#include "util/win_text.h"

namespace corvane::cli {
namespace {

struct HandleClose {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using OwnedHandle = std::unique_ptr<void, HandleClose>;

// Echo off on the console for its lifetime; lines are still read whole.
class EchoOff {
public:
    explicit EchoOff(HANDLE console) : console_(console) {
        if (!GetConsoleMode(console_, &saved_)) return;
        on_ = SetConsoleMode(console_, (saved_ & ~DWORD{ENABLE_ECHO_INPUT}) | ENABLE_LINE_INPUT |
                                           ENABLE_PROCESSED_INPUT) != 0;
    }
    ~EchoOff() {
        if (on_) SetConsoleMode(console_, saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    HANDLE console_;
    DWORD saved_ = 0;
    bool on_ = false;
};

// One line of the console, read as UTF-16, without its line end; empty at
// end of input.
void readSecretLine(HANDLE console, std::string& into) {
    std::wstring line;
    line.reserve(1024);  // a passcode rarely outgrows it, leaving no copies behind
    for (wchar_t c = 0;;) {
        DWORD n = 0;
        if (!ReadConsoleW(console, &c, 1, &n, nullptr) || n == 0 || c == L'\n') break;
        if (c != L'\r') line.push_back(c);
    }
    util::wipe(into);
    into = util::toUtf8(line);
    util::wipe(line.data(), line.size() * sizeof(wchar_t));
}

void ask(HANDLE console, std::string_view label, std::string& into, std::ostream& err) {
    const EchoOff quiet(console);  // before the prompt, so nothing typed after it shows
    writeLines(err, label);
    readSecretLine(console, into);
    writeLines(err, "\n");  // the line end the user typed did not echo
}

}  // namespace

void promptForMissingSecrets(Options& options, std::ostream& err) {
    // Redirected input is never a console; a windowed program started from one
    // has no standard input and reads the console it attached to.
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    OwnedHandle attached;
    HANDLE console = in;
    if (in == nullptr || in == INVALID_HANDLE_VALUE) {
        console =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE) return;
        attached.reset(console);
    }
    if (!GetConsoleMode(console, &mode)) return;
    if (options.passcode.empty()) ask(console, "Passcode: ", options.passcode, err);
    if (options.pin.empty()) ask(console, "PIN: ", options.pin, err);
}

}  // namespace corvane::cli
