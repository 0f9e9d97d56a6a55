/*
 * Implements unkeyed BLAKE2b and the variable-length hash that Argon2 builds on it. update gathers
 * input in a one-block buffer and compresses it into the chaining state, while a byte counter
 * keeps pace; final pads and compresses what is left, then writes the digest. An object serves one
 * message: construct, update any number of times, call final once. blake2bLong chains such objects
 * when more output is wanted than one digest holds.
 */
#include "core/blake2b.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "util/secure_bytes.h"

namespace corvane::core::argon2 {
namespace {

constexpr std::array<std::uint64_t, 8> kIv = {
    0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
    0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};

// Row r gives the order in which round r takes the message words. BLAKE2b runs twelve rounds over
// ten permutations, so the last two rows repeat the first two.
constexpr std::array<std::array<std::uint8_t, 16>, 12> kSigma = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
}};

// Builds the word from the highest byte down, so the result is little-endian whatever the host's
// byte order.
std::uint64_t load64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void mix(std::array<std::uint64_t, 16>& v, int a, int b, int c, int d, std::uint64_t x,
         std::uint64_t y) {
    v[a] = v[a] + v[b] + x;
    v[d] = std::rotr(v[d] ^ v[a], 32);
    v[c] = v[c] + v[d];
    v[b] = std::rotr(v[b] ^ v[c], 24);
    v[a] = v[a] + v[b] + y;
    v[d] = std::rotr(v[d] ^ v[a], 16);
    v[c] = v[c] + v[d];
    v[b] = std::rotr(v[b] ^ v[c], 63);
}

}  // namespace

Blake2b::Blake2b(std::size_t digestLength) : h_(kIv), digestLength_(digestLength) {
    // Folds in the first parameter word: digest length in the low byte, no key, fanout and depth
    // 1. A 64-byte digest gives 0x01010040. The length is thus part of the hash, and a shorter
    // digest is no prefix of a longer one.
    h_[0] ^= 0x01010000ULL ^ digestLength;
}

Blake2b::~Blake2b() {
    util::wipe(h_.data(), sizeof h_);
    util::wipe(buffer_.data(), buffer_.size());
}

// Reads 128 bytes at block. The caller must already have added this block's message bytes to
// counter_, because the count goes into the mixing.
void Blake2b::compress(const unsigned char* block, bool last) {
    std::array<std::uint64_t, 16> m{};
    for (std::size_t i = 0; i < 16; ++i) m[i] = load64(block + 8 * i);
    std::array<std::uint64_t, 16> v{};
    std::copy(h_.begin(), h_.end(), v.begin());
    std::copy(kIv.begin(), kIv.end(), v.begin() + 8);
    v[12] ^= counter_;  // inputs stay far below 2^64 bytes
    // Inverting this word marks the final block, which sets it apart from a block with the same
    // bytes in mid-message.
    if (last) v[14] = ~v[14];
    for (const auto& s : kSigma) {
        mix(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
        mix(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
        mix(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
        mix(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
        mix(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
        mix(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
        mix(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
        mix(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    for (std::size_t i = 0; i < 8; ++i) h_[i] ^= v[i] ^ v[i + 8];
    // Both arrays derive from the input, which may be a password, so they don't stay on the stack.
    util::wipe(m.data(), sizeof m);
    util::wipe(v.data(), sizeof v);
}

void Blake2b::update(std::span<const unsigned char> data) {
    while (!data.empty()) {
        // The last block must go through final(), so a full buffer is only
        // compressed once more input arrives.
        if (buffered_ == buffer_.size()) {
            counter_ += buffer_.size();
            compress(buffer_.data(), false);
            buffered_ = 0;
        }
        // At least 1 here, as a full buffer was just emptied and data isn't empty, so the loop
        // always moves on.
        const std::size_t n = std::min(buffer_.size() - buffered_, data.size());
        std::memcpy(buffer_.data() + buffered_, data.data(), n);
        buffered_ += n;
        data = data.subspan(n);
    }
}

// Fixes the byte order by hand: 1024 is hashed as the bytes 0, 4, 0, 0 on any host.
void Blake2b::update(std::uint32_t littleEndianWord) {
    const std::array<unsigned char, 4> bytes = {static_cast<unsigned char>(littleEndianWord),
                                                static_cast<unsigned char>(littleEndianWord >> 8),
                                                static_cast<unsigned char>(littleEndianWord >> 16),
                                                static_cast<unsigned char>(littleEndianWord >> 24)};
    update(bytes);
}

void Blake2b::final(unsigned char* out) {
    // Counts the real bytes only, not the zero padding added next. An empty message still
    // compresses one block, all zeros with a count of 0.
    counter_ += buffered_;
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(buffered_), buffer_.end(), 0);
    compress(buffer_.data(), true);
    // Emits the state words low byte first: byte 9 is bits 8 to 15 of h_[1]. out must have room
    // for digestLength_ bytes.
    for (std::size_t i = 0; i < digestLength_; ++i)
        out[i] = static_cast<unsigned char>(h_[i / 8] >> (8 * (i % 8)));
}

void blake2bLong(unsigned char* out, std::size_t outLength,
                 std::span<const std::span<const unsigned char>> pieces) {
    Blake2b first(std::min(outLength, Blake2b::kMaxDigest));
    // The full output length is hashed ahead of the pieces, as 32 bits, so outLength must fit in
    // them.
    first.update(static_cast<std::uint32_t>(outLength));
    for (const auto piece : pieces) first.update(piece);
    if (outLength <= Blake2b::kMaxDigest) {
        first.final(out);
        return;
    }
    // Longer tags chain 64-byte digests and keep the first half of each.
    std::array<unsigned char, Blake2b::kMaxDigest> v{};
    first.final(v.data());
    std::size_t remaining = outLength;
    // For 100 bytes: 32 from the first digest leave 68, 32 from the second leave 36, and the third
    // digest is made 36 long and copied whole after the loop.
    while (remaining > Blake2b::kMaxDigest) {
        std::memcpy(out, v.data(), 32);
        out += 32;
        remaining -= 32;
        Blake2b next(std::min(remaining, Blake2b::kMaxDigest));
        // v is a full 64-byte digest whenever the loop is entered. update copies it into next's
        // buffer, so final may write over it.
        next.update(v);
        next.final(v.data());
    }
    std::memcpy(out, v.data(), remaining);
    util::wipe(v.data(), v.size());
}

}  // namespace corvane::core::argon2
