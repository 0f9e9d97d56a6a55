#pragma once

#include <string>
#include <string_view>

#include "util/crypto.h"
#include "util/error.h"
#include "util/secure_bytes.h"

// The store file's cryptography, apart from the records so it can be tested
// and measured on its own.
namespace corvane::store::detail {

inline constexpr std::size_t kKeySize = util::crypto::kAesKeySize;
inline constexpr std::size_t kNonceSize = util::crypto::kGcmNonceSize;
inline constexpr std::size_t kTagSize = util::crypto::kGcmTagSize;

// Argon2id of passcode then PIN under the store's fixed salt.
util::Result<util::SecureBytes> deriveStoreKey(std::string_view passcode, std::string_view pin);

// A fresh random nonce, then the AES-256-GCM ciphertext and tag of `plaintext`.
util::Result<std::string> aesgcmEncrypt(const util::SecureBytes& key, std::string_view plaintext);

// The plaintext of what aesgcmEncrypt made; on any failure nothing of it is left.
util::Result<util::SecureBytes> aesgcmDecrypt(const util::SecureBytes& key, std::string_view data);

}  // namespace corvane::store::detail

namespace corvane::store {

// Known-answer check of the cipher: a text sealed by an independent
// implementation opens, and a fresh sealing opens to what was sealed.
util::Status checkCipher();

}  // namespace corvane::store
