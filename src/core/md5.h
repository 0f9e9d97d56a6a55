#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "util/secure_bytes.h"

// MD5 (RFC 1321), for the legacy derivation only. Kept in the project so the
// command line needs no crypto library: loading one and its configuration
// costs more than the legacy derivation itself.
namespace corvane::core {

// MD5 of a whole message.
std::array<unsigned char, 16> md5(std::string_view message);

// The legacy chain: each step hashes the lower-case hex text of the previous
// digest followed by a fixed suffix. The message keeps its length, so it is
// padded once and a step only rewrites its first 32 bytes; everything is
// wiped once, at the end.
class Md5HexChain {
public:
    Md5HexChain(const std::array<unsigned char, 16>& start, std::string_view suffix);
    ~Md5HexChain();
    Md5HexChain(const Md5HexChain&) = delete;
    Md5HexChain& operator=(const Md5HexChain&) = delete;

    void step();
    [[nodiscard]] unsigned char digestByte(std::size_t i) const {
        return static_cast<unsigned char>(state_[i / 4] >> (8 * (i % 4)));
    }

private:
    std::array<std::uint32_t, 4> state_{};
    util::SecureBytes message_;  // padded, whole blocks
};

}  // namespace corvane::core
