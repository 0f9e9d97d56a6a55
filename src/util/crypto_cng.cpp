/*
 * Builds random bytes, AES-256-GCM and HMAC-SHA-256 on CNG, keeping no key or handle between
 * calls. A cipher or HMAC call opens its own provider, makes a key or hash under it, handles the
 * whole input in one pass and releases the handles as its locals go out of scope. Sealing and
 * opening share gcmKey and gcmInfo, so both run with the same mode, nonce length and tag length.
 * CNG's status codes do not reach the caller: a failed step becomes the one message of its
 * operation, which opening also marks as NotAuthentic.
 */
#include <windows.h>
// after windows.h, which it needs
#include <bcrypt.h>

#include <array>
#include <limits>
#include <memory>

#include "util/crypto.h"

namespace corvane::util::crypto {
namespace {

struct AlgorithmClose {
    void operator()(BCRYPT_ALG_HANDLE h) const { BCryptCloseAlgorithmProvider(h, 0); }
};
struct KeyDestroy {
    void operator()(BCRYPT_KEY_HANDLE h) const { BCryptDestroyKey(h); }
};
struct HashDestroy {
    void operator()(BCRYPT_HASH_HANDLE h) const { BCryptDestroyHash(h); }
};
using Algorithm = std::unique_ptr<void, AlgorithmClose>;
using Key = std::unique_ptr<void, KeyDestroy>;
using Hash = std::unique_ptr<void, HashDestroy>;

// NTSTATUS is signed, with warnings and errors negative; a tag mismatch, 0xC000A002, is therefore
// a failure here.
bool ok(NTSTATUS status) { return status >= 0; }

// CNG counts bytes in ULONG.
bool fitsUlong(std::size_t n) { return n <= std::numeric_limits<ULONG>::max(); }

// CNG's buffers are not const, though it only reads its inputs.
PUCHAR in(std::span<const unsigned char> bytes) { return const_cast<PUCHAR>(bytes.data()); }

// An AES-256 key in GCM mode, null on failure; its provider outlives it.
struct GcmKey {
    // Members are destroyed in reverse order, so the key goes before its provider closes; swapping
    // these two lines would close the provider first.
    Algorithm aes;
    Key key;
};
GcmKey gcmKey(AesKey key) {
    GcmKey k;
    BCRYPT_ALG_HANDLE aes = nullptr;
    if (!ok(BCryptOpenAlgorithmProvider(&aes, BCRYPT_AES_ALGORITHM, nullptr, 0))) return k;
    // Owned from here on, so a failure in the steps below still closes the provider when `k` goes.
    k.aes.reset(aes);
    static wchar_t mode[] = BCRYPT_CHAIN_MODE_GCM;
    BCRYPT_KEY_HANDLE handle = nullptr;
    // The mode is set on the provider before the key is made, because the key takes it over from
    // there. `sizeof mode` counts bytes and includes the terminating zero.
    if (ok(BCryptSetProperty(aes, BCRYPT_CHAINING_MODE, reinterpret_cast<PUCHAR>(mode), sizeof mode,
                             0)) &&
        ok(BCryptGenerateSymmetricKey(aes, &handle, nullptr, 0, in(key),
                                      static_cast<ULONG>(key.size()), 0))) {
        k.key.reset(handle);
    }
    return k;
}

// The result points into `nonce` and `tag` without copying them, so both must outlive the CNG
// call. Sealing writes through pbTag; opening only reads it.
BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO gcmInfo(GcmNonce nonce, PUCHAR tag) {
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO info;
    BCRYPT_INIT_AUTH_MODE_INFO(info);
    info.pbNonce = in(nonce);
    info.cbNonce = static_cast<ULONG>(nonce.size());
    info.pbTag = tag;
    info.cbTag = static_cast<ULONG>(kGcmTagSize);
    return info;
}

}  // namespace

Status randomBytes(std::span<unsigned char> out) {
    // The length check comes first because the cast would wrap: where ULONG has 32 bits,
    // 4294967296 bytes would become 0 and leave `out` unfilled.
    if (!fitsUlong(out.size()) ||
        !ok(BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()),
                            BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
        return failure(CryptoTexts::kRandomFailed);
    }
    return {};
}

Status aesGcmSeal(AesKey key, GcmNonce nonce, std::span<const unsigned char> plain,
                  std::span<unsigned char> out, std::span<unsigned char, kGcmTagSize> tag) {
    const GcmKey k = gcmKey(key);
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO info = gcmInfo(nonce, tag.data());
    ULONG written = 0;
    // A null key stands for any failure inside gcmKey. The caller must never repeat a nonce under
    // the same key, since GCM loses its protection then; nothing here can notice it.
    if (!k.key || out.size() != plain.size() || !fitsUlong(plain.size()) ||
        !ok(BCryptEncrypt(k.key.get(), in(plain), static_cast<ULONG>(plain.size()), &info, nullptr,
                          0, out.data(), static_cast<ULONG>(out.size()), &written, 0))) {
        return failure(CryptoTexts::kEncryptFailed);
    }
    return {};
}

Status aesGcmOpen(AesKey key, GcmNonce nonce, std::span<const unsigned char> sealed,
                  std::span<const unsigned char, kGcmTagSize> tag, std::span<unsigned char> out) {
    if (sealed.empty()) {
        // Wine's CNG takes any tag for an empty text; sealing nothing gives
        // the only right one.
        std::array<unsigned char, kGcmTagSize> expected{};
        unsigned char differ = 0;
        // A failed seal may leave `expected` all zero, which a zero tag would match. Starting from
        // 1 rules that out, as the loop only ever adds bits.
        if (!aesGcmSeal(key, nonce, {}, {}, expected)) differ = 1;
        // Every byte is compared, with no early exit, so the time taken does not tell where the
        // tags part. Bytes 0x5a and 0x5b, for instance, leave 0x01 in `differ`.
        for (std::size_t i = 0; i < kGcmTagSize; ++i) differ |= expected[i] ^ tag[i];
        if (differ != 0) return failure(ErrorKind::NotAuthentic, CryptoTexts::kNotAuthentic);
        return {};
    }
    const GcmKey k = gcmKey(key);
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO info = gcmInfo(nonce, in(tag));
    ULONG written = 0;
    // A key that could not be set up or a wrong length is reported as NotAuthentic too, so callers
    // cannot tell these from a bad tag.
    if (!k.key || out.size() != sealed.size() || !fitsUlong(sealed.size()) ||
        !ok(BCryptDecrypt(k.key.get(), in(sealed), static_cast<ULONG>(sealed.size()), &info,
                          nullptr, 0, out.data(), static_cast<ULONG>(out.size()), &written, 0))) {
        return failure(ErrorKind::NotAuthentic, CryptoTexts::kNotAuthentic);
    }
    return {};
}

Status hmacSha256(std::span<const unsigned char> key, std::span<const unsigned char> data,
                  std::span<unsigned char, kSha256Size> mac) {
    const auto failed = [] { return failure(CryptoTexts::kHmacFailed); };
    BCRYPT_ALG_HANDLE raw = nullptr;
    if (!ok(BCryptOpenAlgorithmProvider(&raw, BCRYPT_SHA256_ALGORITHM, nullptr,
                                        BCRYPT_ALG_HANDLE_HMAC_FLAG))) {
        return failed();
    }
    const Algorithm sha256(raw);
    // HMAC pads its key with zeros, so an empty key is the same as one zero
    // byte, which spares CNG a null secret.
    static constexpr unsigned char kZero[] = {0};
    const std::span<const unsigned char> secret = key.empty() ? kZero : key;
    BCRYPT_HASH_HANDLE handle = nullptr;
    if (!fitsUlong(key.size()) || !fitsUlong(data.size()) ||
        !ok(BCryptCreateHash(sha256.get(), &handle, nullptr, 0, in(secret),
                             static_cast<ULONG>(secret.size()), 0))) {
        return failed();
    }
    // Declared after `sha256`, so the hash is destroyed before its provider closes.
    const Hash hash(handle);
    if (!ok(BCryptHashData(hash.get(), in(data), static_cast<ULONG>(data.size()), 0)) ||
        !ok(BCryptFinishHash(hash.get(), mac.data(), static_cast<ULONG>(mac.size()), 0))) {
        return failed();
    }
    return {};
}

}  // namespace corvane::util::crypto
