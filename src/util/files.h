#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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
// owner-only (0600) file beside the target, under a name of its own that
// nothing else has (target + "." + random + ".tmp"), is flushed, and is
// renamed over the target; the directory entry is flushed as well. When
// `path` is a symbolic link, the link's final target is replaced and the link
// kept. Only a regular file or nothing is replaced: a FIFO, device, socket or
// directory (or a link to one) is refused and left as it was. A failed write
// leaves no temporary file behind.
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

    // False once another program deleted or replaced the lock file, which
    // lets another copy take a lock of its own.
    [[nodiscard]] Result<bool> intact() const;

private:
    FileLock(std::intptr_t handle, std::string name, bool removeOnRelease)
        : handle_(handle), name_(std::move(name)), removeOnRelease_(removeOnRelease) {}
    friend Result<FileLock> lockFile(const std::string& path, std::chrono::milliseconds wait);

    std::intptr_t handle_;  // a file descriptor or a Windows handle; -1 once moved from
    std::string name_;
    bool removeOnRelease_;  // the file exists only while held
};

// Locks the file that writeFileAtomic(path) replaces, through a sibling lock
// file (its name + ".lock", kept afterwards) so that the lock outlives each
// rename; a target that is not a regular file is refused before anything is
// created. Waits up to `wait` for another holder. A lock file that is a link
// or not a regular file is refused. Where the file system keeps no locks, the
// lock is a file created only while held (its name + ".saving"); one left by
// a program that ended without removing it is taken over.
Result<FileLock> lockFile(const std::string& path,
                          std::chrono::milliseconds wait = std::chrono::seconds(5));

// Rewrites `path` as writeFileAtomic does, for a file that several copies of
// the program save into: under the file's lock, `contents` reads what it must
// keep (what another copy saved) and gives the new bytes, or refuses. Should
// the lock file be deleted or replaced before the rename, nothing is written
// and all of it runs again under a new lock, so that no two copies write at
// once.
Status writeFileLocked(const std::string& path,
                       const std::function<Result<std::string>()>& contents,
                       std::chrono::milliseconds wait = std::chrono::seconds(5));

}  // namespace corvane::util
