#pragma once

// Text at the Windows API boundary, which takes paths and arguments as UTF-16
// while the program works in UTF-8 throughout. Windows builds only.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.h"

namespace corvane::util {

// Fails on bytes that are not UTF-8, which no Windows name can hold.
Result<std::wstring> toWide(std::string_view utf8);

// An unpaired surrogate, which Windows names may hold, becomes U+FFFD.
std::string toUtf8(std::wstring_view wide);

// One argument of a command line: its text as UTF-8, and the characters of
// the line it was read from, quotes and escapes included.
struct CommandLineArgument {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The arguments of a command line split as CommandLineToArgvW splits them,
// program name first.
std::vector<CommandLineArgument> commandLineArguments(std::wstring_view commandLine);

// Overwrites the arguments at `indices` (the program name is 0) of `args`, as
// split from `commandLine`, in place with 'x', keeping the line's length; the
// others split as they did.
void blankArguments(wchar_t* commandLine, std::span<const CommandLineArgument> args,
                    std::span<const std::size_t> indices);

// The system's text for an error code of GetLastError().
std::string systemMessage(unsigned long code);

}  // namespace corvane::util
