#pragma once

// What each platform's file source provides for the lock, which
// file_lock.cpp builds on.

#include <cstdint>
#include <string>

#include "util/error.h"

namespace corvane::util::detail {

// The sibling lock file of what writeFileAtomic(path) replaces.
Result<std::string> lockFileName(const std::string& path);
// Opens (or creates) the lock file, refusing a link or anything irregular.
Result<std::intptr_t> openLockFile(const std::string& name);
// True once locked, false while another holds it; ErrorKind::NoLocks when the
// file system keeps none.
Result<bool> tryLockFile(std::intptr_t handle, const std::string& name);
// Closes the file, releasing its lock.
void closeLockFile(std::intptr_t handle);

}  // namespace corvane::util::detail
