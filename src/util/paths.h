#pragma once

#include <string>
#include <string_view>

namespace corvane::util {

// The user's home directory (on Windows the profile folder) as UTF-8, or an
// empty text when it cannot be determined.
std::string homeDir();

// Joins two path texts with the platform's separator and normalises the
// result: repeated separators and "." and ".." elements are resolved (on
// Windows "/" counts as a separator too, and ".." stops at a drive or share).
// An empty `dir` gives `name` alone.
std::string joinPath(std::string_view dir, std::string_view name);

}  // namespace corvane::util
