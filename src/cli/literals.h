#pragma once

// The value syntax of the command-line options, matching Go's strconv so that
// scripts written for earlier releases parse and fail exactly as before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::cli {

// A signed 64-bit integer literal: optional sign, then decimal digits, or a
// base prefix 0x (16), 0o or a bare leading 0 (8), 0b (2), letters of either
// case; underscores only between digits or after a prefix (Go's
// strconv.ParseInt(s, 0, 64), including which error wins when both apply,
// and its texts: "parse error" or "value out of range").
util::Result<std::int64_t> parseInteger(std::string_view text);

// A switch value: 1 t T true TRUE True, 0 f F false FALSE False.
std::optional<bool> parseSwitch(std::string_view text);

// The text in double quotes with Go's backslash escapes (strconv.Quote): '"'
// and '\\' escaped, printable characters kept, \a \b \f \n \r \t \v, \xHH for
// other control characters and for each byte that is not valid UTF-8, \uHHHH
// and \UHHHHHHHH for other non-printable characters.
std::string quote(std::string_view text);

}  // namespace corvane::cli
