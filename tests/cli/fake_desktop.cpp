// Stands in for the desktop module: prints the arguments it was handed (on
// Windows also the process's command line) and returns a status of its own.
// Built without the entry under NO_ENTRY, and needing a DLL of its own under
// WITH_DEPENDENCY.

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <winternl.h>
#define CORVANE_EXPORT __declspec(dllexport)
#else
#define CORVANE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef WITH_DEPENDENCY
extern "C" __declspec(dllimport) int corvane_dependency_status();
#endif

#ifndef NO_ENTRY
extern "C" CORVANE_EXPORT int corvane_desktop_main(int argc, char** argv) {
    std::string line = "desktop ";
    for (int i = 0; i < argc; ++i) line.append(i > 0 ? "|" : "").append(argv[i]);
    line += '\n';
#ifdef _WIN32
    // Where other programs read it: in the process parameters that the
    // process's environment block points to.
    PROCESS_BASIC_INFORMATION process{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                  sizeof process, nullptr) != 0)
        return 1;
    const UNICODE_STRING& commandLine = process.PebBaseAddress->ProcessParameters->CommandLine;
    const int chars = static_cast<int>(commandLine.Length / sizeof(wchar_t));
    std::string utf8(static_cast<std::size_t>(chars) * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, commandLine.Buffer, chars, utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, nullptr)));
    line += "command line " + utf8 + '\n';
#endif
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return 1;
#ifdef WITH_DEPENDENCY
    return corvane_dependency_status();
#else
    return 7;
#endif
}
#else
extern "C" CORVANE_EXPORT int corvane_other_entry() { return 0; }
#endif
