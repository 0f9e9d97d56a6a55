#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "util/error.h"

// The few primitives the store and the passcode fingerprint need, from the
// platform's own cryptography library: OpenSSL's libcrypto on Linux, CNG on
// Windows. A library of its own, so that what links only util loads none.
namespace corvane::util::crypto {

// The messages of both platforms' cryptography, and of what seals with it.
struct CryptoTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kRandomFailed{CORVANE_TEXT("secure random source failed")};
    static constexpr Text kEncryptFailed{CORVANE_TEXT("encryption failed")};
    static constexpr Text kNotAuthentic{CORVANE_TEXT("message authentication failed")};
    static constexpr Text kHmacFailed{CORVANE_TEXT("HMAC-SHA-256 failed")};
};

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;
inline constexpr std::size_t kSha256Size = 32;

using AesKey = std::span<const unsigned char, kAesKeySize>;
using GcmNonce = std::span<const unsigned char, kGcmNonceSize>;

// The bytes of a text, as the primitives take them.
inline std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// Fills `out` from the system's secure random source.
Status randomBytes(std::span<unsigned char> out);

// AES-256-GCM without associated data: `out`, as long as `plain`, receives
// the ciphertext.
Status aesGcmSeal(AesKey key, GcmNonce nonce, std::span<const unsigned char> plain,
                  std::span<unsigned char> out, std::span<unsigned char, kGcmTagSize> tag);

// The reverse; it fails when the tag does not match, and `out` then holds
// nothing the caller may use.
Status aesGcmOpen(AesKey key, GcmNonce nonce, std::span<const unsigned char> sealed,
                  std::span<const unsigned char, kGcmTagSize> tag, std::span<unsigned char> out);

Status hmacSha256(std::span<const unsigned char> key, std::span<const unsigned char> data,
                  std::span<unsigned char, kSha256Size> mac);

}  // namespace corvane::util::crypto
