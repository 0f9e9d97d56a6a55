/*
 * Computes MD5 for single messages and for a chain whose next message is the last digest's hex
 * text plus a fixed suffix. Both pad the message to whole 64-byte blocks and run the compression
 * over them from the same initial state. The chain reuses its padded buffer and rewrites only the
 * hex digits in front, which works because the message length, and with it the padding, stays the
 * same. Words are read and written by shifts in little-endian order, whatever the machine's own
 * byte order.
 */
#include "core/md5.h"

#include <bit>
#include <cstring>
#include <utility>

namespace corvane::core {
namespace {

constexpr std::size_t kBlock = 64;
constexpr std::size_t kHexLength = 32;
constexpr std::array<std::uint32_t, 4> kInit = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Four shifts per round, used in turn: step 17 belongs to round 1 and takes entry 4 * 1 + 17 % 4 =
// 5, a shift of 9.
constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// The two hex digits of every byte value.
constexpr auto kHexPairs = [] {
    constexpr std::string_view digits = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {digits[i >> 4], digits[i & 15]};
    return pairs;
}();

std::uint32_t load(const unsigned char* p) {
    // Each byte is widened to unsigned 32 bits first; shifted as a plain int, a high byte of 0x80
    // or more would reach the sign bit.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// Step I updates `a`; the caller rotates the roles of the four words. Each
// round's function is written so its critical path is short.
template <int I>
void step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
          const unsigned char* block) {
    constexpr int round = I / 16;
    // Each round reads all 16 message words in its own order: step 17 takes word (5 * 17 + 1) % 16
    // = 6.
    constexpr auto k = static_cast<std::size_t>(round == 0   ? I
                                                : round == 1 ? (5 * I + 1) % 16
                                                : round == 2 ? (3 * I + 5) % 16
                                                             : (7 * I) % 16);
    a += kSine[I] + load(block + 4 * k);
    if constexpr (round == 0) {
        // Takes the bit of c where b has a 1 and the bit of d where b has a 0.
        a += d ^ (b & (c ^ d));
    } else if constexpr (round == 1) {
        // The two halves never share a set bit, so adding them one by one equals adding their OR.
        // This half does not need b, which the step just before has produced.
        a += (~d & c);
        a += (d & b);
    } else if constexpr (round == 2) {
        a += b ^ c ^ d;
    } else {
        a += c ^ (b | ~d);
    }
    a = b + std::rotl(a, kShift[4 * round + I % 4]);
}

// The comma fold runs the steps strictly in order. The roles move by index instead of by copying:
// step 0 updates v[0], step 1 updates v[3] with v[0] as its b.
template <std::size_t... I>
void steps(std::array<std::uint32_t, 4>& v, const unsigned char* block,
           std::index_sequence<I...> /*unused*/) {
    (step<I>(v[(4 - I % 4) % 4], v[(5 - I % 4) % 4], v[(6 - I % 4) % 4], v[(7 - I % 4) % 4], block),
     ...);
}

void compress(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    auto v = state;
    steps(v, block, std::make_index_sequence<64>());
    for (std::size_t i = 0; i < 4; ++i) state[i] += v[i];
}

// The message with its one bit, zeros and length in bits: whole blocks.
util::SecureBytes padded(std::string_view message) {
    // Leaves room for the 0x80 byte and the 8 length bytes: a message of 55 bytes still fits one
    // block, one of 56 needs 128 bytes. The gap between them is not written here, so the buffer
    // must start out zeroed.
    util::SecureBytes out((message.size() + 8) / kBlock * kBlock + kBlock);
    std::memcpy(out.data(), message.data(), message.size());
    out.data()[message.size()] = 0x80;
    const std::uint64_t bits = std::uint64_t{message.size()} * 8;
    for (std::size_t i = 0; i < 8; ++i)
        out.data()[out.size() - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    return out;
}

std::array<std::uint32_t, 4> hash(const util::SecureBytes& padded) {
    auto state = kInit;
    for (std::size_t off = 0; off < padded.size(); off += kBlock)
        compress(state, padded.data() + off);
    return state;
}

}  // namespace

std::array<unsigned char, 16> md5(std::string_view message) {
    auto state = hash(padded(message));
    std::array<unsigned char, 16> digest{};
    // Byte 5 is bits 8 to 15 of word 1.
    for (std::size_t i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
    util::wipe(state.data(), sizeof state);
    return digest;
}

Md5HexChain::Md5HexChain(const std::array<unsigned char, 16>& start, std::string_view suffix) {
    // The zeros only hold the place of the hex digits, which step writes before it hashes; their
    // number is what fixes the padding.
    std::string text(kHexLength, '0');
    text += suffix;
    message_ = padded(text);
    util::wipe(text);
    // The reverse of digestByte, so the chain can be read before its first step and then yields
    // the start digest.
    for (std::size_t i = 0; i < 16; ++i) state_[i / 4] |= std::uint32_t{start[i]} << (8 * (i % 4));
}

Md5HexChain::~Md5HexChain() { util::wipe(state_.data(), sizeof state_); }

void Md5HexChain::step() {
    // All 32 digits must be written before state_ is replaced, since they are read from it. The
    // hash itself starts afresh, so the old state counts only through its hex text.
    for (std::size_t i = 0; i < 16; ++i)
        std::memcpy(message_.data() + 2 * i, kHexPairs[digestByte(i)].data(), 2);
    state_ = hash(message_);
}

}  // namespace corvane::core
