#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "util/autostart.h"
#include "util/files.h"
#include "util/paths.h"

namespace corvane::util {
namespace {

struct AutostartTexts {
    CORVANE_MESSAGES(Message)
    //: A file's path, and why it could not be read or changed.
    static constexpr Text kFailed{CORVANE_TEXT("%1: %2")};
    static constexpr Text kForeign{
        CORVANE_TEXT("%1 belongs to another program and was left as it is")};
    static constexpr Text kNotProgram{CORVANE_TEXT("%1: not a program path")};
};

// An entry is a few hundred bytes; a larger file is nobody's entry of ours.
constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 10;

// XDG_CONFIG_HOME counts only as an absolute path, as the base directory
// rules say; otherwise ~/.config.
std::string autostartDir() {
    const char* config = std::getenv("XDG_CONFIG_HOME");  // NOLINT(concurrency-mt-unsafe)
    const std::string base = config != nullptr && config[0] == '/' ? std::string(config)
                                                                   : joinPath(homeDir(), ".config");
    return joinPath(base, "autostart");
}

std::string entryPath() { return joinPath(autostartDir(), "app.corvane.CorVane.desktop"); }

// The program as the Exec key's value: one argument, quoted when it holds a
// reserved character, then escaped as a desktop-entry string value, where a
// literal "%" is "%%". GLib looks the first argument up as a file before it
// reads "%%" as "%", so a path holding one is handed to env instead.
std::string execValue(std::string_view program) {
    const bool plain = program.find_first_of(" \t\n\"'\\><~|&;$*?#()`%=") == std::string_view::npos;
    std::string quoted;
    if (!plain) quoted += '"';
    for (const char c : program) {
        if (!plain && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        quoted += c;
    }
    if (!plain) quoted += '"';
    std::string value = program.contains('%') ? "env " : "";
    for (const char c : quoted) {
        if (c == '\\') value += '\\';
        if (c == '%') value += '%';
        value += c;
    }
    return value;
}

// The arguments of an Exec value read back: string escapes, then quoting,
// then "%%" as "%". Other field codes stay as they are.
std::vector<std::string> execArguments(std::string_view value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        switch (const char next = value[++i]) {
            case 's': unescaped += ' '; break;
            case 'n': unescaped += '\n'; break;
            case 't': unescaped += '\t'; break;
            case 'r': unescaped += '\r'; break;
            default: unescaped += next;
        }
    }
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && c == ' ') {
            if (inArgument) arguments.push_back(std::exchange(current, {}));
            inArgument = false;
        } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            current += unescaped[++i];
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

struct Entry {
    std::string program;  // what its Exec starts, as far as it tells
    bool hidden = false;
};

// The keys of the [Desktop Entry] group that decide whether the entry is ours and on.
Entry readEntry(std::string_view text) {
    Entry entry;
    bool main = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('[')) {
            main = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!main || equals == std::string_view::npos) continue;
        std::string_view key = line.substr(0, equals);
        std::string_view value = line.substr(equals + 1);
        while (key.ends_with(' ')) key.remove_suffix(1);
        while (value.starts_with(' ')) value.remove_prefix(1);
        if (key == "Hidden") entry.hidden = value == "true";
        if (key != "Exec") continue;
        const std::vector<std::string> arguments = execArguments(value);
        const bool viaEnv = arguments.size() >= 2 && arguments[0] == "env";
        entry.program = arguments.empty() ? std::string() : arguments[viaEnv ? 1 : 0];
    }
    return entry;
}

bool sameProgram(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    return !a.empty() && std::filesystem::equivalent(a, b, error);
}

// Missing folders are made owner-only, as the base directory rules ask.
Status makeDirs(const std::string& dir) {
    for (std::size_t end = dir.find('/', 1);; end = dir.find('/', end + 1)) {
        const std::string prefix = dir.substr(0, end);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return failure(AutostartTexts::kFailed, prefix, std::generic_category().message(errno));
        }
        if (end == std::string::npos) return {};
    }
}

}  // namespace

LoginStart startsAtLogin(const std::string& program) {
    const auto text = readFile(entryPath(), kMaxEntryBytes);
    if (!text) return text.error().is(ErrorKind::NotFound) ? LoginStart::Off : LoginStart::Foreign;
    const Entry entry = readEntry(*text);
    if (!sameProgram(entry.program, program)) return LoginStart::Foreign;
    return entry.hidden ? LoginStart::Off : LoginStart::On;
}

std::string loginEntryName() { return entryPath(); }

Status setStartAtLogin(bool on, const std::string& program) {
    const std::string path = entryPath();
    if (startsAtLogin(program) == LoginStart::Foreign) {
        if (!on) return {};
        return failure(AutostartTexts::kForeign, path);
    }
    if (!on) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return failure(AutostartTexts::kFailed, path, std::generic_category().message(errno));
        }
        return {};
    }
    if (program.find('\n') != std::string::npos)
        return failure(AutostartTexts::kNotProgram, program);
    if (auto made = makeDirs(autostartDir()); !made) return made;
    const std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=CorVane\n"
        "Comment=Derive your passwords from one passcode and PIN\n"
        "Exec=" +
        execValue(program) +
        "\n"
        "Icon=app.corvane.CorVane\n"
        "Terminal=false\n";
    return writeFileAtomic(path, entry);
}

}  // namespace corvane::util
