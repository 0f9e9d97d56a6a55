#pragma once

#include <array>
#include <string>

#include "config/prefs.h"
#include "util/json.h"

// ~/.corvane.json as text, apart from the file itself.
namespace corvane::config::detail {

// The whole record, one member per line, indented by two spaces.
std::string encode(const Prefs& p);

// Where each key of the file is read into.
std::array<util::json::Field, 9> fieldsOf(Prefs& p);

}  // namespace corvane::config::detail
