#pragma once

#include <string>

#include "util/error.h"

// Starting the desktop program at login, through the system's own mechanism:
// an XDG autostart entry on Linux, the user's Run value on Windows. Its
// presence is the setting; nothing else records it.
namespace corvane::util {

// Whether the system will start this program at the user's next login.
bool startsAtLogin();

// Writes the entry that starts `program` (an absolute path) at login, or
// removes exactly that entry again.
Status setStartAtLogin(bool on, const std::string& program);

}  // namespace corvane::util
