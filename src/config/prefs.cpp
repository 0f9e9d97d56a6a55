#include "config/prefs.h"

#include "config/legacy.h"
#include "config/prefs_json.h"
#include "util/files.h"
#include "util/json.h"
#include "util/paths.h"

namespace corvane::config {
namespace {

constexpr std::int64_t kDefaultClipboardSeconds = 30;

std::string configPath() { return util::joinPath(util::homeDir(), ".corvane.json"); }

}  // namespace

namespace detail {

std::array<util::json::Field, 9> fieldsOf(Prefs& p) {
    return {{{"clipboardWarn", &p.ClipboardWarn},
             {"cachePassword", &p.CachePassword},
             {"storeAccounts", &p.StoreAccounts},
             {"storeLocation", &p.StoreLocation},
             {"algorithm", &p.Algorithm},
             {"clipboardDelay", &p.ClipboardDelay},
             {"defaultPasswordType", &p.DefaultPasswordType},
             {"defaultSpecialChars", &p.DefaultSpecialChars},
             {"defaultCustomLength", &p.DefaultCustomLength}}};
}

std::string encode(const Prefs& p) {
    std::string out;
    util::json::ObjectWriter w(out, 2);
    w.boolean("clipboardWarn", p.ClipboardWarn);
    if (p.CachePassword) {
        w.boolean("cachePassword", *p.CachePassword);
    } else {
        w.null("cachePassword");
    }
    w.boolean("storeAccounts", p.StoreAccounts)
        .string("storeLocation", p.StoreLocation)
        .integer("algorithm", p.Algorithm)
        .integer("clipboardDelay", p.ClipboardDelay)
        .integer("defaultPasswordType", p.DefaultPasswordType)
        .boolean("defaultSpecialChars", p.DefaultSpecialChars)
        .integer("defaultCustomLength", p.DefaultCustomLength)
        .close();
    return out;
}

}  // namespace detail

Prefs defaultPrefs() {
    Prefs p;
    p.ClipboardDelay = kDefaultClipboardSeconds;
    p.DefaultCustomLength = 16;
    return p;
}

util::Result<Prefs> Load() {
    Prefs p = defaultPrefs();
    const auto text = util::readFile(configPath(), kMaxFileBytes);
    if (!text) {
        if (!text.error().is(util::ErrorKind::NotFound)) return std::unexpected(text.error());
        // First start with this format: carry the old settings over once. A
        // failed write only means the migration runs again next time.
        if (const auto legacy = detail::loadLegacy()) {
            detail::applyLegacy(*legacy, p);
            (void)p.Save();
        }
        return p;
    }
    const auto fields = detail::fieldsOf(p);
    if (auto read = util::json::readObject(*text, fields); !read) {
        // The next save replaces the file; the user's settings must survive it somewhere.
        const std::string path = configPath();
        const std::string kept = path + ".bad";
        if (auto copied = util::writeFileAtomic(kept, *text); !copied) {
            return util::failure(path + " is malformed (" + read.error().message +
                                 ") and could not be kept as " + kept + ": " +
                                 copied.error().message);
        }
        return util::failure(path + " is malformed (" + read.error().message +
                             "); it was kept as " + kept);
    }
    return p;
}

util::Status Prefs::Save() const {
    return util::writeFileAtomic(configPath(), detail::encode(*this));
}

std::int64_t Prefs::ClipboardSeconds() const {
    return ClipboardDelay > 0 ? ClipboardDelay : kDefaultClipboardSeconds;
}

std::string DefaultStoreLocation() { return util::homeDir(); }

}  // namespace corvane::config
