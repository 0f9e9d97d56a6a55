#pragma once

#include <cstdint>
#include <string>

namespace corvane::util {

// The lower-case hexadecimal digit of the low four bits.
constexpr char hexDigit(std::uint32_t value) { return "0123456789abcdef"[value & 0xF]; }

// Appends the low `digits` hexadecimal digits of `value`, most significant first.
inline void appendHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hexDigit(value >> shift);
}

}  // namespace corvane::util
