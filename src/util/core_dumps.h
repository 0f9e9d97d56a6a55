#pragma once

namespace corvane::util {

// Keeps this process from writing a core dump and from being traced by
// other processes of the user, where the system has the means: a dump
// would hold the passcode, the PIN and the store key.
void disableCoreDumps();

}  // namespace corvane::util
