#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/expected.h"
#include "util/secure_bytes.h"

namespace corvane::cli {

// The command-line options, holding their defaults until parsed.
struct Options {
    bool cli = false;
    std::string account;
    util::SecureBytes passcode;
    util::SecureBytes pin;
    std::int64_t version = 1;
    std::int64_t type = 0;
    bool special = false;
    bool v3 = false;
};

// Parsing that ends the program instead of yielding options: the status to
// exit with, 0 after the help listing and 2 after a syntax error.
struct Exit {
    int status;
};

// Parses the arguments after the program's name with the conventions of Go's
// flag package: "-name" or "--name", a value after "=" or as the next
// argument (switches take only "=value"), parsing stops at the first
// argument that is not an option or after a lone "--", and the last of
// repeated options wins. "-h" and "-help" write the usage listing to `err`;
// a syntax error writes its line and then the usage listing. `program` is
// the name the listing shows (argv[0] as invoked).
std::expected<Options, Exit> parseCommandLine(std::span<const std::string_view> args,
                                              std::string_view program, std::ostream& err);

// The indexes of the arguments that may hold a passcode or PIN: the value of
// every -passcode and -pin, in either form, wherever it stands. Found without
// parsing, so that the secrets can be hidden before anything else runs: where
// parsing stops earlier, more is hidden, never less. `args` are the arguments
// after the program's name.
std::vector<std::size_t> secretArguments(std::span<char* const> args);

// Overwrites those arguments in place with 'x', so that other local users no
// longer see them among the process's arguments.
void hideSecretArguments(std::span<char* const> args);

// "Usage of <program>:" and two lines per option, in alphabetical order.
std::string usageListing(std::string_view program);

// Writes a finished line (or block of lines) in one piece and flushes, so
// lines from several writers never interleave mid-line. Write failures are
// ignored: the stream's state is the caller's business.
void writeLines(std::ostream& os, std::string_view text);

}  // namespace corvane::cli
