#include "util/core_dumps.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

namespace corvane::util {

void disableCoreDumps() {
#if defined(__unix__) || defined(__APPLE__)
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
#endif
#if defined(__linux__)
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
#ifdef _WIN32
    // Windows Error Reporting writes a dump of a crashed process where the
    // machine is set up for it (LocalDumps), as does a debugger set up to
    // start on crashes. A crash that reaches the last exception filter ends
    // the process there, with the exception's code as its status, before
    // either starts, and shows no fault box. Fail-fast exits (a /GS or heap
    // check, __fastfail) skip every filter: WER handles those as the machine
    // says.
    SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter([](EXCEPTION_POINTERS* crash) -> LONG {
        TerminateProcess(GetCurrentProcess(), crash->ExceptionRecord->ExceptionCode);
        return EXCEPTION_EXECUTE_HANDLER;
    });
#endif
}

}  // namespace corvane::util
