#include "config/prefs.h"

#include "config/legacy.h"
#include "config/prefs_json.h"
#include "util/files.h"
#include "util/paths.h"

namespace corvane::config {
namespace {

constexpr std::int64_t kDefaultClipboardSeconds = 30;

using util::Text;

struct PrefsTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kCopiesKept{CORVANE_TEXT("%1 earlier copies are kept already")};
    static constexpr Text kUnreadable{
        CORVANE_TEXT("%1; the settings were not saved, so that it is not lost")};
    static constexpr Text kNoCopy{
        CORVANE_TEXT("%1 is malformed and no copy of it could be kept (%2); the settings were "
                     "not saved, so that it is not lost: move it away or repair it, then save "
                     "again")};
    static constexpr Text kMalformedNotKept{
        CORVANE_TEXT("%1 is malformed (%2) and could not be kept: %3")};
    static constexpr Text kMalformedKept{CORVANE_TEXT("%1 is malformed (%2); it was kept as %3")};
};

#ifdef _WIN32
constexpr std::string_view kSeparators = "\\/";
#else
constexpr std::string_view kSeparators = "/";
#endif

bool separatorAt(std::string_view path, std::size_t at) {
    return at < path.size() && kSeparators.contains(path[at]);
}

// Whether `path` names one folder wherever the program runs. On Windows a
// root without a drive, or a drive without a root, still depends on the
// current drive or folder.
bool absolutePath(std::string_view path) {
#ifdef _WIN32
    return (path.size() >= 2 && path[1] == ':' && separatorAt(path, 2)) ||
           (separatorAt(path, 0) && separatorAt(path, 1));
#else
    return separatorAt(path, 0);
#endif
}

std::string configPath() { return util::joinPath(util::homeDir(), ".corvane.json"); }

// Keeps `text` under the first free name of path + ".bad", ".bad.1" and so
// on, never writing over or through what has one of those names. Starting
// again with the same malformed file reuses its copy instead of adding one.
util::Result<std::string> keepCopy(const std::string& path, std::string_view text) {
    constexpr int kMaxCopies = 10;
    for (int i = 0; i < kMaxCopies; ++i) {
        std::string name = path + ".bad";
        if (i > 0) name += "." + std::to_string(i);
        const auto written = util::writeNewFile(name, text);
        if (written) return name;
        if (!written.error().is(util::ErrorKind::Exists)) return std::unexpected(written.error());
        if (util::readFile(name, kMaxFileBytes) == text) return name;
    }
    return util::failure(PrefsTexts::kCopiesKept, std::to_string(kMaxCopies));
}

// The first JSON file written ends the migration for good, so none is
// written while a legacy file is there that could not be read.
util::Status checkMigratable() {
    const auto legacy = detail::loadLegacy();
    if (legacy || legacy.error().is(util::ErrorKind::NotFound)) return {};
    return util::failure(PrefsTexts::kUnreadable, legacy.error());
}

// Whether the file at `path` may be replaced without losing anything: there
// is none (and no legacy file it would strand), it reads as preferences, or a
// copy of it is kept. A file that cannot be read, or copied, is refused.
util::Status checkReplaceable(const std::string& path) {
    const auto text = util::readFile(path, kMaxFileBytes);
    if (!text) {
        if (text.error().is(util::ErrorKind::NotFound)) return checkMigratable();
        return util::failure(PrefsTexts::kUnreadable, text.error());
    }
    Prefs scratch;
    if (const auto read = detail::decode(*text, scratch); read) return {};
    if (const auto kept = keepCopy(path, *text); !kept) {
        return util::failure(PrefsTexts::kNoCopy, path, kept.error());
    }
    return {};
}

}  // namespace

Prefs defaultPrefs() {
    Prefs p;
    p.ClipboardDelay = kDefaultClipboardSeconds;
    p.DefaultCustomLength = kDefaultCustomLength;
    return p;
}

util::Result<Prefs> Load() {
    Prefs p = defaultPrefs();
    const auto text = util::readFile(configPath(), kMaxFileBytes);
    if (!text) {
        if (!text.error().is(util::ErrorKind::NotFound)) return std::unexpected(text.error());
        // First start with this format: carry the old settings over once. A
        // failed write only means the migration runs again next time.
        const auto legacy = detail::loadLegacy();
        if (legacy) {
            detail::applyLegacy(*legacy, p);
            (void)p.Save();
        } else if (!legacy.error().is(util::ErrorKind::NotFound)) {
            return std::unexpected(legacy.error());
        }
        return p;
    }
    if (auto read = detail::decode(*text, p); !read) {
        // The next save replaces the file; the user's settings must survive it somewhere.
        const std::string path = configPath();
        const auto kept = keepCopy(path, *text);
        if (!kept) {
            return util::failure(PrefsTexts::kMalformedNotKept, path, read.error(), kept.error());
        }
        return util::failure(util::ErrorKind::Replaceable, PrefsTexts::kMalformedKept, path,
                             read.error(), *kept);
    }
    return p;
}

util::Status Prefs::Save() const {
    const std::string path = configPath();
    const std::string text = detail::encode(*this);
    // The lock keeps two copies of the program from writing at once; the
    // file as it is then is replaced only once nothing of it can be lost.
    return util::writeFileLocked(path, [&]() -> util::Result<std::string> {
        if (auto safe = checkReplaceable(path); !safe) return std::unexpected(safe.error());
        return text;
    });
}

std::int64_t Prefs::ClipboardSeconds() const {
    return ClipboardDelay > 0 ? ClipboardDelay : kDefaultClipboardSeconds;
}

std::string DefaultStoreLocation() { return util::homeDir(); }

std::string StoreFolder(std::string_view location) {
    if (location.empty()) return DefaultStoreLocation();
    if (absolutePath(location)) return std::string(location);
    if (location.starts_with('~') && (location.size() == 1 || separatorAt(location, 1))) {
        location.remove_prefix(1);
    }
    return util::joinPath(DefaultStoreLocation(), location);
}

}  // namespace corvane::config
