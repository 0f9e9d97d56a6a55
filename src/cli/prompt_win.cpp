#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "cli/prompt.h"
#include "util/secure_bytes.h"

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
// end of input. The characters go straight into locked memory, growing by
// copies that wipe the old buffer, and so does their UTF-8.
util::SecureBytes readSecretLine(HANDLE console) {
    util::SecureBytes line(256 * sizeof(wchar_t));
    std::size_t length = 0;
    for (;;) {
        if ((length + 1) * sizeof(wchar_t) > line.size()) {
            util::SecureBytes larger(line.size() * 2);
            std::memcpy(larger.data(), line.data(), length * sizeof(wchar_t));
            line = std::move(larger);
        }
        auto* chars = reinterpret_cast<wchar_t*>(line.data());
        DWORD n = 0;
        if (!ReadConsoleW(console, chars + length, 1, &n, nullptr) || n == 0 ||
            chars[length] == L'\n')
            break;
        if (chars[length] != L'\r') ++length;
    }
    if (length == 0) return {};
    const auto* chars = reinterpret_cast<const wchar_t*>(line.data());
    const int in = static_cast<int>(length);
    const int n = WideCharToMultiByte(CP_UTF8, 0, chars, in, nullptr, 0, nullptr, nullptr);
    util::SecureBytes utf8(static_cast<std::size_t>(std::max(n, 0)));
    WideCharToMultiByte(CP_UTF8, 0, chars, in, reinterpret_cast<char*>(utf8.data()), n, nullptr,
                        nullptr);
    return utf8;
}

void ask(HANDLE console, std::string_view label, util::SecureBytes& into, std::ostream& err) {
    const EchoOff quiet(console);  // before the prompt, so nothing typed after it shows
    writeLines(err, label);
    into = readSecretLine(console);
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
