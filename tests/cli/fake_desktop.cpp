// Stands in for the desktop module: prints the arguments it was handed and
// returns a status of its own. Built without the entry under NO_ENTRY.

#include <cstdio>
#include <string>

#ifdef _WIN32
#define CORVANE_EXPORT __declspec(dllexport)
#else
#define CORVANE_EXPORT __attribute__((visibility("default")))
#endif

#ifndef NO_ENTRY
extern "C" CORVANE_EXPORT int corvane_desktop_main(int argc, char** argv) {
    std::string line = "desktop ";
    for (int i = 0; i < argc; ++i) line.append(i > 0 ? "|" : "").append(argv[i]);
    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return 1;
    return 7;
}
#else
extern "C" CORVANE_EXPORT int corvane_other_entry() { return 0; }
#endif
