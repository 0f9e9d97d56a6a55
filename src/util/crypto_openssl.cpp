/*
 * Builds the same primitives on OpenSSL's EVP, HMAC and RAND calls, with a fresh cipher context
 * for each seal or open. Lengths are checked before they are narrowed to int, and sealing and
 * opening then run init, update and final in that order, differing in when the tag is handled.
 * OpenSSL's own error details are not passed on; the caller gets one message per operation.
 */
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "util/crypto.h"

namespace corvane::util::crypto {
namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// An AES-256-GCM context with the default 12-byte nonce, or null.
CipherCtx gcm(AesKey key, GcmNonce nonce, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // A context whose setup failed is freed at once, so callers need to test only for null.
    if (ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                 encrypt ? 1 : 0) != 1) {
        ctx.reset();
    }
    return ctx;
}

// EVP counts bytes in int.
bool fitsInt(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX); }

// Empty spans may carry a null pointer, which OpenSSL does not always accept.
const unsigned char* nonNull(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kNothing = 0;
    return bytes.empty() ? &kNothing : bytes.data();
}

}  // namespace

Status randomBytes(std::span<unsigned char> out) {
    // RAND_bytes may return -1 as well as 0 on failure, so the result is compared with 1 rather
    // than taken as a truth value.
    if (!fitsInt(out.size()) || RAND_bytes(out.data(), static_cast<int>(out.size())) != 1)
        return failure(CryptoTexts::kRandomFailed);
    return {};
}

Status aesGcmSeal(AesKey key, GcmNonce nonce, std::span<const unsigned char> plain,
                  std::span<unsigned char> out, std::span<unsigned char, kGcmTagSize> tag) {
    if (out.size() != plain.size() || !fitsInt(plain.size()))
        return failure(CryptoTexts::kEncryptFailed);
    const int n = static_cast<int>(plain.size());
    int written = 0;
    const CipherCtx ctx = gcm(key, nonce, true);
    // GCM gives as many bytes as it takes, so the update fills all `n` and the final step adds
    // none. It must still run, because it completes the tag, which can be read only afterwards.
    if (!ctx || EVP_EncryptUpdate(ctx.get(), out.data(), &written, nonNull(plain), n) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &written) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, tag.data()) != 1) {
        return failure(CryptoTexts::kEncryptFailed);
    }
    return {};
}

Status aesGcmOpen(AesKey key, GcmNonce nonce, std::span<const unsigned char> sealed,
                  std::span<const unsigned char, kGcmTagSize> tag, std::span<unsigned char> out) {
    const auto authFailed = [] {
        return failure(ErrorKind::NotAuthentic, CryptoTexts::kNotAuthentic);
    };
    if (out.size() != sealed.size() || !fitsInt(sealed.size())) return authFailed();
    const int n = static_cast<int>(sealed.size());
    unsigned char expected[kGcmTagSize];
    std::copy(tag.begin(), tag.end(), expected);  // OpenSSL takes the tag as non-const
    int written = 0;
    const CipherCtx ctx = gcm(key, nonce, false);
    // The update writes plaintext to `out` before anything is verified; only the final step
    // compares the tags, so the expected one has to be set before it. On a mismatch `out` is
    // already filled, which is why its content must be dropped.
    if (!ctx || EVP_DecryptUpdate(ctx.get(), out.data(), &written, nonNull(sealed), n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, expected) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &written) != 1) {
        return authFailed();
    }
    return {};
}

Status hmacSha256(std::span<const unsigned char> key, std::span<const unsigned char> data,
                  std::span<unsigned char, kSha256Size> mac) {
    unsigned int length = 0;
    // Only the key length is bounded, since HMAC takes it as int but the data length as size_t.
    if (!fitsInt(key.size()) ||
        HMAC(EVP_sha256(), nonNull(key), static_cast<int>(key.size()), nonNull(data), data.size(),
             mac.data(), &length) == nullptr ||
        length != kSha256Size) {
        return failure(CryptoTexts::kHmacFailed);
    }
    return {};
}

}  // namespace corvane::util::crypto
