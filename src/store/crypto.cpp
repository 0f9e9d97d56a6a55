/*
 * Turns the passcode and PIN into a store key with Argon2id, and seals and opens the store's bytes
 * with AES-256-GCM under that key. Sealed data is laid out as nonce, ciphertext, tag; encryption
 * writes that layout and decryption takes it apart by the same sizes, so the two must change
 * together. The self-test at the end runs both directions through the same functions the store
 * uses.
 */
#include "store/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "core/argon2.h"

namespace corvane::store::detail {
namespace {

// Never to change: a store made under one salt cannot be opened under another.
constexpr std::string_view kStoreSalt = "CorVane-Store-Salt-1";
// These costs feed into the derived key just as the salt does, so changing one locks existing
// stores. The memory is 64 * 1024 = 65536 KiB, that is 64 MiB, or 16 MiB for each of the 4 lanes.
constexpr std::uint32_t kPasses = 1;
constexpr std::uint32_t kMemoryKiB = 64 * 1024;
constexpr std::uint32_t kLanes = 4;

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// An AES-256-GCM context with the default 12-byte nonce, or null.
CipherCtx gcm(const util::SecureBytes& key, const unsigned char* nonce, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce,
                                 encrypt ? 1 : 0) != 1) {
        ctx.reset();
    }
    return ctx;
}

// EVP counts bytes in int.
bool fitsInt(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX); }

}  // namespace

util::Result<util::SecureBytes> deriveStoreKey(std::string_view passcode, std::string_view pin) {
    util::SecureBytes password(passcode.size() + pin.size());
    // The inner copy returns the position just past the passcode, and the PIN goes there with no
    // separator: "correct horse" and "1234" give the 17 bytes "correct horse1234". Order and
    // layout decide the key, so they are part of the store format.
    std::ranges::copy(pin, std::ranges::copy(passcode, password.data()).out);
    auto key = core::argon2id(password.view(), kStoreSalt, kPasses, kMemoryKiB, kLanes, kKeySize);
    if (!key) return util::failure("store key derivation failed");
    return std::move(*key);
}

util::Result<std::string> aesgcmEncrypt(const util::SecureBytes& key, std::string_view plaintext) {
    if (key.size() != kKeySize) return util::failure("invalid store key");
    // Checks the whole sealed size, not just the plaintext, so that whatever is sealed here also
    // passes the int check in aesgcmDecrypt.
    if (!fitsInt(plaintext.size() + kNonceSize + kTagSize))
        return util::failure("store too large to encrypt");
    std::string out(kNonceSize + plaintext.size() + kTagSize, '\0');
    auto* const nonce = reinterpret_cast<unsigned char*>(out.data());
    // A GCM nonce must not repeat under one key, so each call draws a new one. Sealing the same
    // text twice therefore gives different bytes.
    if (RAND_bytes(nonce, kNonceSize) != 1) return util::failure("secure random source failed");

    auto* const body = nonce + kNonceSize;
    const int n = static_cast<int>(plaintext.size());
    int written = 0;
    const CipherCtx ctx = gcm(key, nonce, true);
    // GCM ciphertext is as long as its plaintext, so the tag belongs at body + n. The final call
    // adds no bytes but completes the tag, which can be fetched only after it.
    if (!ctx ||
        EVP_EncryptUpdate(ctx.get(), body, &written,
                          reinterpret_cast<const unsigned char*>(plaintext.data()), n) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), body + n, &written) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + n) != 1) {
        return util::failure("encryption failed");
    }
    return out;
}

util::Result<util::SecureBytes> aesgcmDecrypt(const util::SecureBytes& key, std::string_view data) {
    if (key.size() != kKeySize) return util::failure("invalid store key");
    if (data.size() < kNonceSize) return util::failure("ciphertext too short");
    const auto authFailed = [] { return util::failure("message authentication failed"); };
    // With a 12-byte nonce and a 16-byte tag, 0 to 11 bytes are "too short" above and 12 to 27
    // fail here. This check also keeps the subtraction for n from wrapping round; 28 bytes is an
    // empty plaintext.
    if (data.size() < kNonceSize + kTagSize || !fitsInt(data.size())) return authFailed();

    const auto* const nonce = reinterpret_cast<const unsigned char*>(data.data());
    const auto* const body = nonce + kNonceSize;
    const std::size_t n = data.size() - kNonceSize - kTagSize;
    unsigned char tag[kTagSize];
    // The control call takes a non-const pointer, hence a copy of the tag rather than a pointer
    // into data.
    std::copy_n(body + n, kTagSize, tag);

    util::SecureBytes plain(n);  // wiped on every return that does not hand it out
    int written = 0;
    const CipherCtx ctx = gcm(key, nonce, false);
    // The update call already writes plaintext, but nothing has vouched for it until the final
    // call has compared the tag. The tag must be set before that call, and plain must not be used
    // or returned earlier.
    if (!ctx ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &written, body, static_cast<int>(n)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), plain.data() + n, &written) != 1) {
        return authFailed();
    }
    return plain;
}

util::Status CheckCipher() {
    constexpr std::string_view kPlain = R"({"accountName":"example.com"})";
    // Key bytes 0 to 31, nonce bytes 100 to 111: nonce, ciphertext, tag.
    constexpr unsigned char kSealed[] = {
        0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c, 0x6d, 0x6e, 0x6f, 0x33, 0x39, 0xbf,
        0x05, 0x1a, 0x86, 0x23, 0xf0, 0x4a, 0x2c, 0x3e, 0x85, 0xbf, 0x47, 0x50, 0xdf, 0x27, 0xba,
        0x67, 0x67, 0xfb, 0x00, 0x96, 0x5c, 0xc4, 0xbe, 0xc1, 0x6a, 0x86, 0x7a, 0x54, 0xad, 0x28,
        0xc4, 0xe1, 0x8f, 0x5b, 0x73, 0x4c, 0x3f, 0x44, 0x91, 0xf3, 0x71, 0x09};
    util::SecureBytes key(kKeySize);
    for (std::size_t i = 0; i < kKeySize; ++i) key.data()[i] = static_cast<unsigned char>(i);

    // The fixed answer catches a library that is wrong in the same way in both directions, which a
    // round trip alone would pass. Encryption has no fixed answer to compare with, as its nonce is
    // random, so its output is checked by decrypting it.
    const auto known = aesgcmDecrypt(key, {reinterpret_cast<const char*>(kSealed), sizeof kSealed});
    const auto sealed = aesgcmEncrypt(key, kPlain);
    // A failed decryption becomes an empty buffer, which differs from kPlain. The temporary lives
    // until the comparison is done, so its view stays valid.
    const bool roundTrip =
        sealed && aesgcmDecrypt(key, *sealed).value_or(util::SecureBytes()).view() == kPlain;
    if (known && known->view() == kPlain && roundTrip) return {};
    return util::failure("crypto self-test failed: the crypto library fails AES-256-GCM");
}

}  // namespace corvane::store::detail
