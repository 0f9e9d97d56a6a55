#pragma once

#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::util {

// Reads a whole file. A missing file (or directory) is ErrorKind::NotFound.
Result<std::string> readFile(const std::string& path);

// Replaces the file at `path` with `bytes` so that a crash at any moment
// leaves either the old or the new file whole: the data goes to path + ".tmp"
// (never through a symbolic link, always mode 0600), is flushed, and is
// renamed over the target; the directory entry is flushed as well.
Status writeFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace corvane::util
