#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::util {

// The size limit of a read that names none.
inline constexpr std::size_t kDefaultMaxReadBytes = std::size_t{64} << 20;

// Reads a whole regular file of at most `maxBytes` bytes. A missing file (or
// directory) is ErrorKind::NotFound. Anything else at the path (a FIFO, a
// device, a directory) is refused at once without blocking, and the size is
// checked before anything is allocated. A symbolic link is followed.
Result<std::string> readFile(const std::string& path, std::size_t maxBytes = kDefaultMaxReadBytes);

// Replaces the file at `path` with `bytes` so that a crash at any moment
// leaves either the old or the new file whole: the data goes to a new
// owner-only (0600) file beside the target, named target + ".tmp" (a stale one
// is removed first, never written through), is flushed, and is renamed over
// the target; the directory entry is flushed as well. When `path` is a
// symbolic link, the link's final target is replaced and the link kept.
Status writeFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace corvane::util
