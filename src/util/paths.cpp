/*
 * Finds the user's home directory and joins paths into a tidied form. A directory given to
 * setHomeDirForTests takes precedence over the system's answer. joinPath works on the text alone,
 * so the path need not exist and symbolic links are not resolved.
 */
#include "util/paths.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shlobj.h>

#include "util/win_text.h"
#endif

namespace corvane::util {

namespace {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): set once, before any thread
std::optional<std::string> testHome;

#ifdef _WIN32
std::string systemHomeDir() {
    PWSTR profile = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile);
    // Frees the buffer on each way out, as the shell call requires even when it fails.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(profile, &CoTaskMemFree);
    if (SUCCEEDED(found) && profile != nullptr) return toUtf8(profile);
    const wchar_t* fallback = _wgetenv(L"USERPROFILE");
    return fallback != nullptr ? toUtf8(fallback) : std::string();
}
#else
std::string systemHomeDir() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the program never changes its environment
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}
#endif
}  // namespace

void setHomeDirForTests(std::string dir) { testHome = std::move(dir); }

// An empty directory set for tests still counts as set.
std::string homeDir() { return testHome ? *testHome : systemHomeDir(); }

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr std::string_view kSeparators = "\\/";
#else
constexpr char kSeparator = '/';
constexpr std::string_view kSeparators = "/";
#endif

namespace {

bool isSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

// What ".." never climbs out of: a Windows drive ("C:") or the "\\" of a
// share, then the separator of a rooted path.
std::string_view rootOf(std::string_view path) {
    std::size_t n = 0;
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == ':') {
        n = 2;
    } else if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // Only the two separators are the root; the server and share names are treated as ordinary
        // parts.
        return path.substr(0, 2);
    }
#endif
    if (n < path.size() && isSeparator(path[n])) ++n;
    return path.substr(0, n);
}

}  // namespace

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string joined;
    if (dir.empty()) {
        joined = name;
    } else {
        // A `name` that starts with a separator still lands below `dir`, as the doubled separator
        // is dropped later.
        joined.append(dir).append(1, kSeparator).append(name);
    }
    if (joined.empty()) return joined;

    const std::string_view root = rootOf(joined);
    // "C:" without a separator is relative to the drive's current directory, so leading ".." parts
    // must be kept there.
    const bool rooted = !root.empty() && isSeparator(root.back());
    // Views into `joined`, which must not change while they are in use.
    std::vector<std::string_view> parts;
    std::string_view rest = std::string_view(joined).substr(root.size());
    while (!rest.empty()) {
        const auto slash = rest.find_first_of(kSeparators);
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // "a/../../b" becomes "../b", while "/../b" becomes "/b".
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!rooted) {
                parts.push_back(part);
            }
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const char c : root) out += isSeparator(c) ? kSeparator : c;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += kSeparator;
        out.append(parts[i]);
    }
    // Parts that cancel out, as in "a/..", leave the current directory.
    return out.empty() ? "." : out;
}

}  // namespace corvane::util
