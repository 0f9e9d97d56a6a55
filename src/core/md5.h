#pragma once

#include <array>
#include <string_view>

namespace corvane::core {

// MD5 (RFC 1321) of a whole message, for the legacy derivation only. Kept in
// the project so the command line needs no crypto library: loading one and
// its configuration costs more than the legacy derivation itself.
std::array<unsigned char, 16> md5(std::string_view message);

}  // namespace corvane::core
