// The legacy key=value file: every key and value comes out trimmed and on one
// line, and what it migrates saves and loads as the same record (invalid
// UTF-8 in the store location saved as U+FFFD, as every text is).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "config/legacy.h"
#include "config/prefs_json.h"
#include "util/utf8.h"

using namespace corvane;

namespace {

// What a JSON file can hold of a text: each invalid byte becomes U+FFFD.
std::string asSaved(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const util::Utf8Char c = util::decodeUtf8(text);
        out += c.valid ? text.substr(0, c.length) : "\xEF\xBF\xBD";
        text.remove_prefix(c.length);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto values =
        config::detail::parseLegacy(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : values) {
        check(util::trimWhiteSpace(key) == key && util::trimWhiteSpace(value) == value,
              "keys and values are trimmed");
        check(key.find('\n') == std::string::npos && value.find('\n') == std::string::npos,
              "keys and values lie on one line");
        check(!key.starts_with('#'), "comment lines are skipped");
    }
    config::Prefs migrated = config::defaultPrefs();
    config::detail::applyLegacy(values, migrated);
    config::Prefs reloaded;
    check(config::detail::decode(config::detail::encode(migrated), reloaded).has_value(),
          "the migrated record saves as a readable file");
    migrated.StoreLocation = asSaved(migrated.StoreLocation);
    check(reloaded == migrated, "the migrated record loads back the same");
    return 0;
}
