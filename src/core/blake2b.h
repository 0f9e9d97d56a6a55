#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corvane::core::argon2 {

// Unkeyed BLAKE2b with a digest of 1 to 64 bytes, the hash inside Argon2.
class Blake2b {
public:
    static constexpr std::size_t kMaxDigest = 64;

    explicit Blake2b(std::size_t digestLength);
    ~Blake2b();
    Blake2b(const Blake2b&) = delete;
    Blake2b& operator=(const Blake2b&) = delete;

    void update(std::span<const unsigned char> data);
    void update(std::uint32_t littleEndianWord);
    // Writes digestLength bytes; the object is spent afterwards.
    void final(unsigned char* out);

private:
    void compress(const unsigned char* block, bool last);

    std::array<std::uint64_t, 8> h_{};
    std::array<unsigned char, 128> buffer_{};
    std::uint64_t counter_ = 0;
    std::size_t buffered_ = 0;
    std::size_t digestLength_;
};

// The variable-length hash H' of Argon2: `outLength` bytes from the four-byte
// length followed by the pieces.
void blake2bLong(unsigned char* out, std::size_t outLength,
                 std::span<const std::span<const unsigned char>> pieces);

}  // namespace corvane::core::argon2
