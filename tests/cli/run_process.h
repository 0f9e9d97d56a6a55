#pragma once

// Runs a program with a chosen argv[0], standard input empty, capturing its
// standard output and standard error separately, handing it pipes that
// nobody reads, or sending both to the null device. POSIX spawns it with
// SIGPIPE at its default, so the program's own handling of closed pipes is
// what gets tested; Windows passes the arguments as one UTF-16 command line,
// quoted by the rules that split it.

#include <string>
#include <vector>

namespace corvane::testing {

struct Outcome {
    int status = -1;  // exit status, or -1 when ended by a signal
    int signal = 0;   // the ending signal, or 0
    std::string out;
    std::string err;
    double cpuSeconds = 0;  // the program's user and system time
};

enum class Streams { Captured, ClosedPipes, Discarded };

// argv[0] is the first element of `argv`; `path` is the file executed.
Outcome runProcess(const std::string& path, const std::vector<std::string>& argv,
                   Streams streams = Streams::Captured);

}  // namespace corvane::testing
