#pragma once

#include <string>
#include <string_view>

namespace corvane::util {

// The user's home directory (on Windows the profile folder) as UTF-8, or an
// empty text when it cannot be determined.
std::string homeDir();

// For tests only: homeDir() answers `dir` from now on. Windows' profile folder
// follows no environment variable, and a test must never touch the user's own
// files; the program itself never calls this.
void setHomeDirForTests(std::string dir);

// Joins two path texts with the platform's separator and normalises the
// result: repeated separators and "." and ".." elements are resolved (on
// Windows "/" counts as a separator too, and ".." stops at a drive or share).
// An empty `dir` gives `name` alone.
std::string joinPath(std::string_view dir, std::string_view name);

}  // namespace corvane::util
