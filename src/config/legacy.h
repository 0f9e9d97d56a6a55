#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/prefs.h"
#include "util/error.h"

// The key=value file that held some preferences before the JSON file did. It
// is only ever read, once, to carry its settings over.
namespace corvane::config::detail {

using LegacyValues = std::map<std::string, std::string, std::less<>>;

// The key=value pairs of the legacy file, or why it could not be read (a
// missing file included).
util::Result<LegacyValues> loadLegacy();

// The key=value pairs of the legacy file's text.
LegacyValues parseLegacy(std::string_view text);

// Carries over the four settings the legacy file could hold.
void applyLegacy(const LegacyValues& values, Prefs& prefs);

}  // namespace corvane::config::detail
