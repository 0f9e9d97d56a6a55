#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "util/secure_bytes.h"

namespace corvane::core {

// Argon2id (RFC 9106, version 0x13) without secret or associated data, using
// one thread per lane. The one place that knows the backend, so it can change.
// Returns nothing when the backend refuses the parameters.
std::optional<util::SecureBytes> argon2id(std::string_view password, std::string_view salt,
                                          std::uint32_t passes, std::uint32_t memoryKiB,
                                          std::uint32_t lanes, std::uint32_t tagLength);

}  // namespace corvane::core
