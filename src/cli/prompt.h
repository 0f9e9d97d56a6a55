#pragma once

#include <ostream>

#include "cli/options.h"

namespace corvane::cli {

// When standard input is a terminal (on Windows: a console, or none at all
// while the program runs in a console), asks on `err` for the passcode and
// then the PIN if the command line left them empty ("Passcode: ", "PIN: "),
// and reads each as one line with echo off. Otherwise leaves `options` as it is.
void promptForMissingSecrets(Options& options, std::ostream& err);

}  // namespace corvane::cli
