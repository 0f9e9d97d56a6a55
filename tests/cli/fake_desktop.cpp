// Stands in for the desktop module: prints the arguments it was handed and
// returns a status of its own. Built without the entry under NO_ENTRY.

#include <cstdio>
#include <string>

#ifndef NO_ENTRY
extern "C" __attribute__((visibility("default"))) int corvane_desktop_main(int argc, char** argv) {
    std::string line = "desktop ";
    for (int i = 0; i < argc; ++i) line.append(i > 0 ? "|" : "").append(argv[i]);
    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size()) return 1;
    return 7;
}
#else
extern "C" __attribute__((visibility("default"))) int corvane_other_entry() { return 0; }
#endif
