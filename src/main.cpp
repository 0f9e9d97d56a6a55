// Entry point: parses the options, runs the command-line mode, or loads the
// desktop module (which alone links Qt) and hands the process over to it.

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/prompt.h"
#include "cli/run_cli.h"
#include "util/core_dumps.h"
#include "util/secure_bytes.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "util/win_text.h"
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

using DesktopMain = int (*)(int argc, char** argv);
constexpr const char* kEntryName = "corvane_desktop_main";
constexpr std::string_view kRunCliHint = "; run with -cli for the command line";

#ifdef _WIN32
constexpr std::string_view kNotInstalled =
    "the desktop application is not installed (corvane-desktop.dll is missing beside "
    "corvane.exe; reinstall CorVane with its installer)";
using Path = std::wstring;
using Handle = HMODULE;
constexpr const wchar_t* kModuleFile = L"corvane-desktop.dll";
constexpr const wchar_t* kLibDir = L"..\\lib\\corvane\\";

Path executableDir() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || n >= path.size()) return {};
    path.resize(n);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}
bool exists(const Path& p) { return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }
// The module's own DLLs come from its folder, the program's and the system's,
// never from the current folder or PATH, where anyone may have put one.
Handle openModule(const Path& p) {
    return LoadLibraryExW(p.c_str(), nullptr,
                          LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}
void closeModule(Handle h) { FreeLibrary(h); }
DesktopMain findEntry(Handle h) {
    return reinterpret_cast<DesktopMain>(
        reinterpret_cast<void (*)()>(GetProcAddress(h, kEntryName)));
}
std::string describe(const Path&) { return "corvane-desktop.dll"; }
std::string loadError() { return "error " + std::to_string(GetLastError()); }

UINT savedOutputCodePage = 0;
bool errorsUnseen = false;  // no standard error, and no console to show it

// The windowed corvane.exe starts without standard streams. Started from a
// console, it writes what is not redirected to that console; corvane.com, the
// same program as a console one, has the console from the start. Either writes
// to the console in UTF-8 while it runs, and lines end in LF alone, as on
// Linux: callers compare the bytes.
void setUpStreams() {
    const bool outMissing = GetStdHandle(STD_OUTPUT_HANDLE) == nullptr;
    const bool errMissing = GetStdHandle(STD_ERROR_HANDLE) == nullptr;
    if ((outMissing || errMissing) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* reopened = nullptr;
        if (outMissing) freopen_s(&reopened, "CONOUT$", "w", stdout);
        if (errMissing) freopen_s(&reopened, "CONOUT$", "w", stderr);
    } else {
        errorsUnseen = errMissing;
    }
    savedOutputCodePage = GetConsoleOutputCP();  // 0 without a console
    if (savedOutputCodePage != 0) {
        SetConsoleOutputCP(CP_UTF8);
        std::atexit([] { SetConsoleOutputCP(savedOutputCodePage); });
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void showError(const std::string& text) {
    MessageBoxW(nullptr, corvane::util::toWide(text).value_or(L"corvane: error").c_str(),
                L"CorVane", MB_OK | MB_ICONERROR);
}
#else
constexpr std::string_view kNotInstalled =
    "the desktop application is not installed (install the corvane-desktop package)";
using Path = std::string;
using Handle = void*;
constexpr const char* kModuleFile = "corvane-desktop.so";
constexpr const char* kLibDir = "../" CORVANE_MODULE_DIR "/";

Path executableDir() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}
bool exists(const Path& p) { return access(p.c_str(), F_OK) == 0; }
Handle openModule(const Path& p) { return dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL); }
void closeModule(Handle h) { dlclose(h); }
DesktopMain findEntry(Handle h) { return reinterpret_cast<DesktopMain>(dlsym(h, kEntryName)); }
std::string describe(const Path& p) { return p; }
std::string loadError() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): only this thread runs before the module starts
    const char* e = dlerror();
    return e != nullptr ? e : "unknown error";
}
#endif

// An open desktop module; closed again on scope exit unless released.
class Module {
public:
    explicit Module(const Path& path) : handle_(openModule(path)) {}
    ~Module() {
        if (handle_ != nullptr) closeModule(handle_);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    [[nodiscard]] Handle handle() const { return handle_; }
    // Keeps the module loaded for the rest of the process: the toolkit may
    // still run code of it at exit.
    void release() { handle_ = nullptr; }

private:
    Handle handle_;
};

int fail(std::string_view problem) {
    const std::string message = "corvane: " + std::string(problem) + std::string(kRunCliHint);
#ifdef _WIN32
    // Nobody sees standard error of a program started from the desktop.
    if (errorsUnseen) {
        showError(message);
        return 1;
    }
#endif
    corvane::cli::writeLines(std::cerr, message + "\n");
    return 1;
}

// Runs the desktop module found beside the executable or in its installed
// folder relative to it, and returns its exit status.
int runDesktop(int argc, char** argv) {
    const Path dir = executableDir();
    if (dir.empty()) return fail(kNotInstalled);
    for (const Path& path : {dir + kModuleFile, dir + kLibDir + kModuleFile}) {
        if (!exists(path)) continue;
        Module module(path);
        if (module.handle() == nullptr) {
            return fail("cannot load the desktop module: " + loadError());
        }
        const DesktopMain desktopMain = findEntry(module.handle());
        if (desktopMain == nullptr) {
            return fail("the desktop module " + describe(path) + " has no " + kEntryName);
        }
        module.release();
        return desktopMain(argc, argv);
    }
    return fail(kNotInstalled);
}

#if defined(__linux__)
// Runs before anything else of the program, before the libraries' own
// initialisers too, and so before a core dump or another process could catch
// the secrets among the arguments: dumps go off, and each argument that may
// hold the passcode or PIN moves to locked memory, where main reads it, its
// place in the arguments, which other processes read, overwritten with 'x'.
void hideSecretsAtStart(int argc, char** argv, char** /*envp*/) {
    corvane::util::disableCoreDumps();
    if (argc < 2) return;
    // Never destroyed: main and the desktop module hold pointers into it.
    static auto* moved = new std::vector<corvane::util::SecureBytes>;
    const std::span<char*> args(argv + 1, static_cast<std::size_t>(argc - 1));
    for (const std::size_t at : corvane::cli::secretArguments(args)) {
        const std::string_view text = args[at];
        corvane::util::SecureBytes& copy = moved->emplace_back(text.size() + 1);  // with its NUL
        std::memcpy(copy.data(), text.data(), text.size());
        std::fill_n(args[at], text.size(), 'x');
        args[at] = reinterpret_cast<char*>(copy.data());
    }
}

[[gnu::used, gnu::section(".preinit_array")]] constexpr auto kAtStart = &hideSecretsAtStart;
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // DLLs loaded by name from here on come from the program's folder and the
    // system's only.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
#endif
#if !defined(__linux__)
    // The arguments may hold the passcode and PIN already, and the prompt
    // reads them next: no core dump may hold them, in either mode.
    corvane::util::disableCoreDumps();
#endif
#ifdef _WIN32
    setUpStreams();
    // The narrow arguments are in the ANSI code page, which cannot hold every
    // character; the UTF-16 command line can.
    std::vector<corvane::util::CommandLineArgument> utf8Args =
        corvane::util::commandLineArguments(GetCommandLineW());
    std::vector<char*> utf8Argv;
    utf8Argv.reserve(utf8Args.size() + 1);
    for (auto& arg : utf8Args) utf8Argv.push_back(arg.text.data());
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(utf8Args.size());
    argv = utf8Argv.data();
    // Other programs read the command line from the process's parameters,
    // which GetCommandLineW returns: the secrets go from there at once.
    std::vector<std::size_t> inLine;
    const std::span<char*> afterName(argv + 1, utf8Args.size() - 1);
    for (const std::size_t at : corvane::cli::secretArguments(afterName)) inLine.push_back(at + 1);
    corvane::util::blankArguments(GetCommandLineW(), utf8Args, inLine);
#endif
#ifdef SIGPIPE
    // A closed pipe makes writes fail quietly instead of ending the process.
    (void)std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string_view program = argc > 0 ? argv[0] : "corvane";
    auto options = corvane::cli::parseCommandLine(args, program, std::cerr);
    // The options hold their own copies now: the secrets go from the
    // arguments (on Linux from the copies moved there at start), and the
    // desktop gets them blanked.
    corvane::cli::hideSecretArguments(std::span(argv + (argc > 0 ? 1 : 0), args.size()));
    if (!options) return options.error().status;
    if (options->cli) {
        corvane::cli::promptForMissingSecrets(*options, std::cerr);
        return corvane::cli::runCLI(*options, std::cout, std::cerr);
    }
    return runDesktop(argc, argv);
}
