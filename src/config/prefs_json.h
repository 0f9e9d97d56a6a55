#pragma once

#include <string>
#include <string_view>

#include "config/prefs.h"
#include "util/error.h"

// ~/.corvane.json as text, apart from the file itself.
namespace corvane::config::detail {

// The whole record, one member per line, indented by two spaces.
std::string encode(const Prefs& p);

// Reads the file's text over `p` by the reading rules of util/json.h.
util::Status decode(std::string_view text, Prefs& p);

}  // namespace corvane::config::detail
