#pragma once

#include <string>

#include "util/error.h"

// Starting the desktop program at login, through the system's own mechanism:
// an XDG autostart entry on Linux, the user's Run value on Windows. Its
// presence is the setting; nothing else records it.
namespace corvane::util {

enum class LoginStart {
    Off,      // no entry, or this program's own entry switched off
    On,       // this program's own entry, switched on
    Foreign,  // an entry of that name that starts another program: not ours to change
};

// What the system's entry says about `program` (an absolute path) at the user's next login.
LoginStart startsAtLogin(const std::string& program);

// Writes the entry that starts `program` at login, or removes it again. An
// entry of another program is never written over nor removed.
Status setStartAtLogin(bool on, const std::string& program);

// The entry as the user can find it: the autostart file or the Run value.
std::string loginEntryName();

}  // namespace corvane::util
