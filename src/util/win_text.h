#pragma once

// Text at the Windows API boundary, which takes paths and arguments as UTF-16
// while the program works in UTF-8 throughout. Windows builds only.

#include <string>
#include <string_view>
#include <vector>

#include "util/error.h"

namespace corvane::util {

// Fails on bytes that are not UTF-8, which no Windows name can hold.
Result<std::wstring> toWide(std::string_view utf8);

// An unpaired surrogate, which Windows names may hold, becomes U+FFFD.
std::string toUtf8(std::wstring_view wide);

// The arguments of a command line split by the Windows rules, program name
// first, each as UTF-8.
std::vector<std::string> commandLineArguments(const wchar_t* commandLine);

// The system's text for an error code of GetLastError().
std::string systemMessage(unsigned long code);

}  // namespace corvane::util
