#include "core/md5.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "util/secure_bytes.h"

namespace corvane::core {
namespace {

constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

void compress(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    std::uint32_t x[16];
    for (std::size_t i = 0; i < 16; ++i) {
        x[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8 |
               std::uint32_t{block[4 * i + 2]} << 16 | std::uint32_t{block[4 * i + 3]} << 24;
    }
    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int k = 0;
        switch (i / 16) {
            case 0: f = (b & c) | (~b & d), k = i; break;
            case 1: f = (d & b) | (~d & c), k = (5 * i + 1) % 16; break;
            case 2: f = b ^ c ^ d, k = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d), k = (7 * i) % 16; break;
        }
        const std::uint32_t next =
            b + std::rotl(a + f + kSine[i] + x[k], kShift[4 * (i / 16) + i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    util::wipe(x, sizeof x);
}

}  // namespace

std::array<unsigned char, 16> md5(std::string_view message) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* p = reinterpret_cast<const unsigned char*>(message.data());
    std::size_t left = message.size();
    for (; left >= 64; left -= 64, p += 64) compress(state, p);

    // The tail, a one bit, zeros and the length in bits fill one or two blocks.
    unsigned char tail[128] = {};
    std::memcpy(tail, p, left);
    tail[left] = 0x80;
    const std::size_t tailSize = left < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t off = 0; off < tailSize; off += 64) compress(state, tail + off);
    util::wipe(tail, sizeof tail);

    std::array<unsigned char, 16> digest{};
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
    util::wipe(state.data(), sizeof state);
    return digest;
}

}  // namespace corvane::core
