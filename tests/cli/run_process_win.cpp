/*
 * Starts one program with CreateProcessW, waits for it to end and returns its exit code, its CPU
 * time and, if captured, its output. The arguments are quoted and joined into a single command
 * line, while the stream mode picks inheritable handles for the child's standard streams. Captured
 * output goes to temporary files read back after the wait, so the child never depends on the
 * caller draining a pipe.
 */
#include <windows.h>

#include <cstdint>
#include <memory>

#include "run_process.h"
#include "util/win_text.h"

namespace corvane::testing {
namespace {

// CreateFileW reports failure as INVALID_HANDLE_VALUE, which a unique_ptr does not take for empty,
// so the deleter has to rule it out itself.
struct HandleClose {
    void operator()(HANDLE h) const {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using Handle = std::unique_ptr<void, HandleClose>;

// One argument as CommandLineToArgvW and the C runtime split it again.
std::wstring quote(const std::wstring& arg) {
    // An empty argument must be quoted or it would vanish from the command line. Backslashes alone
    // need no quotes, as they are literal unless a quote follows.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    // The run of backslashes is held back until the next character shows how to write it. For a\"b
    // the count is 1 at the quote, so 2 * 1 + 1 = 3 backslashes go before it.
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only before a quote, which gets one of its own.
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        out += c;
        backslashes = 0;
    }
    out.append(2 * backslashes, L'\\');
    return out + L'"';
}

// A temporary file the child inherits and that is gone once closed.
Handle captureFile() {
    wchar_t dir[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, dir) == 0 || GetTempFileNameW(dir, L"out", 0, name) == 0) {
        return Handle();
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // GetTempFileNameW, given 0 as its number, has already created the file, so this open must
    // accept an existing one. The one handle serves both sides: the child writes through it and
    // readAll reads from it.
    return Handle(CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

// The null device, for the child to inherit.
Handle nullDevice(DWORD access) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return Handle(CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr));
}

std::string readAll(HANDLE file) {
    std::string text;
    char buf[4096];
    // The inherited handle shares its file position with this one, so the child's writes left it
    // at the end.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    for (DWORD n = 0; ReadFile(file, buf, sizeof buf, &n, nullptr) && n > 0;) text.append(buf, n);
    return text;
}

}  // namespace

Outcome runProcess(const std::string& path, const std::vector<std::string>& argv, Streams streams) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const Handle in = nullDevice(GENERIC_READ);
    Handle out;
    Handle err;
    if (streams == Streams::Discarded) {
        out = nullDevice(GENERIC_WRITE);
        err = nullDevice(GENERIC_WRITE);
    } else if (streams == Streams::ClosedPipes) {
        for (Handle* writeEnd : {&out, &err}) {
            HANDLE readHandle = nullptr;
            HANDLE writeHandle = nullptr;
            // Both ends are created inheritable, so the read end has to be closed before the child
            // starts; a copy inside the child would keep the pipe open for reading.
            if (!CreatePipe(&readHandle, &writeHandle, &inherit, 0)) return {};
            CloseHandle(readHandle);  // nobody will ever read: writes fail
            writeEnd->reset(writeHandle);
        }
    } else {
        out = captureFile();
        err = captureFile();
    }

    std::wstring commandLine;
    for (const std::string& arg : argv) {
        // Even an empty first argument leaves two quote characters here, so the separator is not
        // skipped for the second.
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += quote(util::toWide(arg).value());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three handles below are ignored; they also reach the child only
    // because CreateProcessW is told to inherit handles.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get();
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();
    PROCESS_INFORMATION process{};
    Outcome outcome;
    // The file to run is passed apart from the command line, which leaves argv[0] free.
    // CreateProcessW may write into the command line, so it gets a mutable buffer.
    if (CreateProcessW(util::toWide(path).value().c_str(), commandLine.data(), nullptr, nullptr,
                       TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        const Handle child(process.hProcess);
        CloseHandle(process.hThread);
        // Until the process has ended, its exit code reads as STILL_ACTIVE and its output may be
        // incomplete.
        WaitForSingleObject(child.get(), INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(child.get(), &code)) outcome.status = static_cast<int>(code);
        FILETIME created;
        FILETIME exited;
        FILETIME kernel;
        FILETIME user;
        if (GetProcessTimes(child.get(), &created, &exited, &kernel, &user)) {
            for (const FILETIME& t : {kernel, user}) {  // in units of 100 ns
                // The two 32-bit halves form one count: high 0 and low 2500000 give 0.25 seconds,
                // and each unit of the high half adds 2^32 ticks, about 429.5 seconds.
                const std::uint64_t ticks =
                    static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
                outcome.cpuSeconds += static_cast<double>(ticks) / 1e7;
            }
        }
    }
    if (streams == Streams::Captured) {
        outcome.out = readAll(out.get());
        outcome.err = readAll(err.get());
    }
    return outcome;
}

}  // namespace corvane::testing
