/*
 * Reads a key=value text file from the home directory into a map and copies the settings it knows
 * into Prefs. Loading hands the text to the parser but applies nothing; the caller passes the
 * resulting map on as a separate step.
 */
#include "config/legacy.h"

#include "util/files.h"
#include "util/paths.h"
#include "util/utf8.h"

namespace corvane::config::detail {
namespace {

// Anything but "true" in some letter case counts as false, "1" and "yes" included.
bool isTrue(std::string_view value) { return util::equalIgnoringAsciiCase(value, "true"); }

// The map's std::less<> lets a string_view be looked up without building a string.
const std::string* find(const LegacyValues& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::string legacyPath() { return util::joinPath(util::homeDir(), ".corvane.dat"); }

}  // namespace

util::Result<LegacyValues> loadLegacy() {
    const auto text = util::readFile(legacyPath(), kMaxFileBytes);
    if (!text) return std::unexpected(text.error());
    return parseLegacy(*text);
}

// Lines that are blank, start with "#" or lack "=" are skipped, not reported. " a = b=c " gives
// the key "a" and the value "b=c", and a repeated key keeps its last value.
LegacyValues parseLegacy(std::string_view text) {
    LegacyValues values;
    for (std::string_view rest = text; !rest.empty();) {
        const auto lf = rest.find('\n');
        const std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        // Lines of any length: the file's size limit bounds them.
        // Trimming also drops the carriage return of a CRLF line end.
        const std::string_view entry = util::trimWhiteSpace(line);
        const auto eq = entry.find('=');
        if (entry.empty() || entry.front() == '#' || eq == std::string_view::npos) continue;
        values.insert_or_assign(std::string(util::trimWhiteSpace(entry.substr(0, eq))),
                                std::string(util::trimWhiteSpace(entry.substr(eq + 1))));
    }
    return values;
}

// A missing key leaves its preference untouched, and so does an empty storeLocation.
void applyLegacy(const LegacyValues& values, Prefs& prefs) {
    if (const auto* v = find(values, "clipboardWarn")) prefs.ClipboardWarn = isTrue(*v);
    if (const auto* v = find(values, "cachePassword")) prefs.CachePassword = isTrue(*v);
    if (const auto* v = find(values, "storeAccounts")) prefs.StoreAccounts = isTrue(*v);
    if (const auto* v = find(values, "storeLocation"); v != nullptr && !v->empty())
        prefs.StoreLocation = *v;
}

}  // namespace corvane::config::detail
