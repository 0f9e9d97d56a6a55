#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/argon2_compress.h"
#include "core/work_area.h"
#include "util/error.h"
#include "util/secure_bytes.h"

namespace corvane::core::argon2 {

struct Inputs {
    std::span<const unsigned char> password;
    std::span<const unsigned char> salt;
    std::span<const unsigned char> secret;
    std::span<const unsigned char> associatedData;
    std::uint32_t passes = 0;
    std::uint32_t memoryKiB = 0;
    std::uint32_t lanes = 0;
    std::uint32_t tagLength = 0;
};

// Argon2id, version 0x13, filling `area` (grown as needed, wiped before
// returning). Nothing when the parameters are out of range or the memory is
// refused.
util::Result<util::SecureBytes> argon2id(const Inputs& in, WorkArea& area);

// For tests and benchmarks: run every derivation on `isa` (which must be
// supported; false otherwise), or on the best one again with nullopt.
bool forceIsa(std::optional<Isa> isa);

}  // namespace corvane::core::argon2
