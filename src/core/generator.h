#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/error.h"

namespace corvane::core {

// The algorithm codes; every code but kAlgorithmV3 derives as legacy.
inline constexpr std::int64_t kAlgorithmLegacy = 0;
inline constexpr std::int64_t kAlgorithmV3 = 1;

// What a password is derived from, in the order the stored records and
// known answers give it; named so that no two of them can trade places.
struct GenerationOptions {
    std::string_view account;  // already normalised by StripURL
    std::string_view passcode;
    std::string_view pin;
    std::int64_t version = 1;  // below 2 behaves as 1
    std::int64_t type = 0;     // a password type code, for the length
    bool special = false;
    std::int64_t algorithm = kAlgorithmLegacy;
    std::int64_t customLength = 0;  // 1 or more overrides the type's length
};

// Derives the password of an account. Deterministic: every character of the
// result must stay the same forever, since users regenerate instead of storing.
// Callers run ValidatePIN and validateLength first; with inputs they refuse the
// result is unspecified. A derivation that cannot run (its Argon2id memory
// refused) is an error, never a password.
util::Result<std::string> Generate(const GenerationOptions& options);

// Password length of a password type code: 8, 16 or 64 (8 for unknown codes).
std::int64_t OutputLength(std::int64_t type);

inline constexpr std::string_view kAlphabet62 =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kAlphabet82 =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz@%+\\/!#$?:;.(){[]-_*";
inline constexpr std::string_view kSpecialChars = kAlphabet82.substr(62);

namespace detail {

using CharTable = std::array<char, 256>;

struct Argon2Cost {
    std::uint32_t passes, memoryKiB, lanes;
};
// The cost of every v3 derivation; never to change.
inline constexpr Argon2Cost kV3Cost{3, 65536, 4};

std::int64_t numRounds(std::int64_t type);
// Entry v is the character at index v mod 62 of the 62-character alphabet.
constexpr CharTable buildCharTable() {
    CharTable table{};
    for (std::size_t v = 0; v < table.size(); ++v) table[v] = kAlphabet62[v % kAlphabet62.size()];
    return table;
}
std::string generateLegacyN(std::string_view versionedAccount, std::string_view passcode,
                            std::int64_t iterations, std::int64_t length, bool special);
void ensureSpecialCharLegacy(std::string& password);
util::Result<std::string> generateV3N(std::string_view versionedAccount, std::string_view passcode,
                                      std::string_view pin, std::int64_t length, bool special,
                                      const Argon2Cost& cost);
void ensureSpecialCharV3(std::string& password, unsigned char position, unsigned char choice);

}  // namespace detail
}  // namespace corvane::core
