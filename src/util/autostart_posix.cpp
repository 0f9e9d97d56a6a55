#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "util/autostart.h"
#include "util/files.h"
#include "util/paths.h"

namespace corvane::util {
namespace {

// XDG_CONFIG_HOME counts only as an absolute path, as the base directory
// rules say; otherwise ~/.config.
std::string autostartDir() {
    const char* config = std::getenv("XDG_CONFIG_HOME");  // NOLINT(concurrency-mt-unsafe)
    const std::string base = config != nullptr && config[0] == '/' ? std::string(config)
                                                                   : joinPath(homeDir(), ".config");
    return joinPath(base, "autostart");
}

std::string entryPath() { return joinPath(autostartDir(), "app.corvane.CorVane.desktop"); }

// The program as one argument of an Exec key: quoted when it holds a reserved
// character, then escaped as a desktop-entry string value.
std::string execArgument(std::string_view program) {
    const bool plain = program.find_first_of(" \t\n\"'\\><~|&;$*?#()`%=") == std::string_view::npos;
    std::string quoted;
    if (!plain) quoted += '"';
    for (const char c : program) {
        if (!plain && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        quoted += c;
    }
    if (!plain) quoted += '"';
    std::string value;
    for (const char c : quoted) {
        if (c == '\\') value += '\\';
        if (c == '%') value += '%';
        value += c;
    }
    return value;
}

// Missing folders are made owner-only, as the base directory rules ask.
Status makeDirs(const std::string& dir) {
    for (std::size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        const std::string prefix = dir.substr(0, end);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return failure(prefix + ": " + std::generic_category().message(errno));
        }
        if (end == std::string::npos) return {};
    }
}

}  // namespace

bool startsAtLogin() {
    struct stat st {};
    return ::lstat(entryPath().c_str(), &st) == 0;
}

Status setStartAtLogin(bool on, const std::string& program) {
    const std::string path = entryPath();
    if (!on) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return failure(path + ": " + std::generic_category().message(errno));
        }
        return {};
    }
    if (program.find('\n') != std::string::npos) return failure(program + ": not a program path");
    if (auto made = makeDirs(autostartDir()); !made) return made;
    const std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=CorVane\n"
        "Comment=Derive your passwords from one passcode and PIN\n"
        "Exec=" +
        execArgument(program) +
        "\n"
        "Icon=app.corvane.CorVane\n"
        "Terminal=false\n";
    return writeFileAtomic(path, entry);
}

}  // namespace corvane::util
