#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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
// symbolic link, the link's final target is replaced and the link kept. Only
// a regular file or nothing is replaced: a FIFO, device, socket or directory
// (or a link to one) is refused and left as it was. A failed write leaves no
// temporary file behind.
Status writeFileAtomic(const std::string& path, std::string_view bytes);

// Creates the owner-only file `path` holding `bytes` where nothing is yet.
// Whatever has the name already, a symbolic link included, is left as it was
// and gives ErrorKind::Exists.
Status writeNewFile(const std::string& path, std::string_view bytes);

// An exclusive lock that other processes honour, held until destruction.
class FileLock {
public:
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}
    friend Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds wait);

    std::intptr_t handle_;  // a file descriptor or a Windows handle; -1 once moved from
};

// Locks the file that writeFileAtomic(path) replaces, through a sibling lock
// file (its name + ".lock", kept afterwards) so that the lock outlives each
// rename. Waits up to `wait` for another holder. A lock file that is a link
// or not a regular file is refused; a file system without locks gives
// ErrorKind::NoLocks.
Result<FileLock> lockFile(const std::string& path,
                          std::chrono::milliseconds wait = std::chrono::seconds(5));

}  // namespace corvane::util
