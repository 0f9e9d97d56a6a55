#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/error.h"
#include "util/secure_bytes.h"

namespace corvane::core {

// Argon2id (RFC 9106, version 0x13) without secret or associated data, its
// lanes on a small pool of threads. Fails when the parameters are out of range
// or the memory is refused.
util::Result<util::SecureBytes> argon2id(std::string_view password, std::string_view salt,
                                         std::uint32_t passes, std::uint32_t memoryKiB,
                                         std::uint32_t lanes, std::uint32_t tagLength);

// While one of these lives, derivations reuse one work area instead of
// mapping a fresh one each time (a long-running program keeps one for its
// run). The area is wiped after every derivation and returned to the system
// when the last keeper goes.
class KeepArgon2Memory {
public:
    KeepArgon2Memory();
    ~KeepArgon2Memory();
    KeepArgon2Memory(const KeepArgon2Memory&) = delete;
    KeepArgon2Memory& operator=(const KeepArgon2Memory&) = delete;
};

// Returns the kept work area to the system, already wiped, while keepers
// remain: the next derivation maps it again. Does nothing while a derivation
// uses it, so it never waits.
void releaseKeptArgon2Memory();

// The bytes the kept work area holds now.
std::size_t keptArgon2Bytes();

}  // namespace corvane::core
