#pragma once

#include <ostream>

#include "cli/options.h"

namespace corvane::cli {

inline constexpr std::string_view kUsageLine =
    "Usage: corvane -cli -account <name> -passcode <pass> -pin <4digits>";

// The command-line mode: checks the PIN and then the passcode, derives the
// password of the normalised account name and writes it alone on `out`;
// every message goes to `err` as one labelled line. Returns the exit status:
// 0 on success (a short passcode only warns), 1 when it refuses the input.
int runCLI(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
