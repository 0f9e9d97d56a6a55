#pragma once

// What each platform's file source provides, which files.cpp builds on.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::util::detail {

// The messages both platforms' file sources give; the system's own words for
// a failure fill the last placeholder.
struct FileTexts {
    CORVANE_MESSAGES(Message)
    //: "open", "stat" and the like name the failed system call; %1 is a path.
    static constexpr Text kOpen{CORVANE_TEXT("open %1: %2")};
    static constexpr Text kStat{CORVANE_TEXT("stat %1: %2")};
    static constexpr Text kRead{CORVANE_TEXT("read %1: %2")};
    static constexpr Text kWrite{CORVANE_TEXT("write %1: %2")};
    static constexpr Text kSync{CORVANE_TEXT("sync %1: %2")};
    static constexpr Text kClose{CORVANE_TEXT("close %1: %2")};
    static constexpr Text kLock{CORVANE_TEXT("lock %1: %2")};
    static constexpr Text kRename{CORVANE_TEXT("rename %1 %2: %3")};
    static constexpr Text kNotRegular{CORVANE_TEXT("%1 is not a regular file")};
    static constexpr Text kNotRegularNotWritten{
        CORVANE_TEXT("%1 is not a regular file; nothing was written")};
    static constexpr Text kTooLarge{CORVANE_TEXT("%1 is larger than %2 bytes")};
    static constexpr Text kLockThroughLink{
        CORVANE_TEXT("%1 is a link; refusing to lock through it")};
    static constexpr Text kNoLocks{CORVANE_TEXT("%1: the file system does not support file locks")};
};

// writeFileAtomic, asking `stillLocked` (when given) right before the rename:
// false leaves everything as it was and gives false.
Result<bool> replaceFile(const std::string& path, std::string_view bytes,
                         const std::function<Result<bool>()>& stillLocked);

// What writeFileAtomic(path) replaces, beside which its lock files live; a
// target that is not a regular file is refused.
Result<std::string> lockTarget(const std::string& path);
// Opens (or creates) the lock file, refusing a link or anything irregular.
Result<std::intptr_t> openLockFile(const std::string& name);
// True once locked, false while another holds it; ErrorKind::NoLocks when the
// file system keeps none.
Result<bool> tryLockFile(std::intptr_t handle, const std::string& name);
// Creates `name` holding `content` where nothing is, kept open; none when the
// name is taken.
Result<std::optional<std::intptr_t>> createLockFile(const std::string& name,
                                                    std::string_view content);
// Whether the open file is still the one at `name`.
Result<bool> isFileAt(std::intptr_t handle, const std::string& name);
// Closes the file, releasing its lock.
void closeLockFile(std::intptr_t handle);
// Removes the name of a file; false when it could not be removed.
[[nodiscard]] bool removeFile(const std::string& name);

// How long ago the file at `name` was last written.
Result<std::chrono::seconds> fileAge(const std::string& name);
// This machine's name, this process's id, and whether a process of this
// machine with that id runs.
std::string hostName();
std::uint64_t processId();
bool processRunning(std::uint64_t id);

// A name beside `target` for a temporary file that nothing else has.
std::string temporaryName(const std::string& target);

// For tests only: while set, the file system seems to keep no locks.
void setFileLocksFailForTests(bool fail);
bool fileLocksFailForTests();

}  // namespace corvane::util::detail
