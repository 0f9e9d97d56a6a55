/*
 * Derives the store key from the two secrets and uses it to seal and open text with AES-256-GCM. A
 * sealed text is one byte string laid out as nonce, ciphertext and tag, so it carries what is
 * needed to open it apart from the key. Sealing and opening both refuse a key of the wrong size
 * first, and failures come back as results. The self-test at the end runs these same two functions
 * on a fixed sealed text and on a fresh one.
 */
#include "store/sealing.h"

#include <algorithm>

#include "core/argon2.h"

namespace corvane::store::detail {
namespace {

// Never to change: a store made under one salt cannot be opened under another.
constexpr std::string_view kStoreSalt = "CorVane-Store-Salt-1";
// Passes, memory and lanes go into the hash just as the salt does: with another value the same
// secrets give another key.
constexpr std::uint32_t kPasses = 1;
constexpr std::uint32_t kMemoryKiB = 64 * 1024;
constexpr std::uint32_t kLanes = 4;

using util::Text;
using util::crypto::CryptoTexts;

struct SealingTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kKeyFailed{CORVANE_TEXT("store key derivation failed: %1")};
    static constexpr Text kInvalidKey{CORVANE_TEXT("invalid store key")};
    static constexpr Text kTooShort{CORVANE_TEXT("ciphertext too short")};
    static constexpr Text kSelfTest{
        CORVANE_TEXT("crypto self-test failed: the crypto library fails AES-256-GCM")};
};

}  // namespace

util::Result<util::SecureBytes> deriveStoreKey(std::string_view passcode, std::string_view pin) {
    util::SecureBytes password(passcode.size() + pin.size());
    // The inner copy returns the position just past the passcode, and the outer one puts the PIN
    // there: "ab" and "12" become the four bytes "ab12".
    std::ranges::copy(pin, std::ranges::copy(passcode, password.data()).out);
    auto key = core::argon2id(password.view(), kStoreSalt, kPasses, kMemoryKiB, kLanes, kKeySize);
    if (!key) return std::unexpected(util::Error::wrap(SealingTexts::kKeyFailed, key.error()));
    return std::move(*key);
}

util::Result<std::string> aesgcmEncrypt(const util::SecureBytes& key, std::string_view plaintext) {
    if (key.size() != kKeySize) return util::failure(SealingTexts::kInvalidKey);
    // Room for all three parts is made up front, so the cipher writes straight into the result: 29
    // bytes of text need 12 + 29 + 16 = 57.
    std::string out(kNonceSize + plaintext.size() + kTagSize, '\0');
    const std::span<unsigned char> bytes(reinterpret_cast<unsigned char*>(out.data()), out.size());
    const auto nonce = bytes.first<kNonceSize>();
    // The nonce is drawn into its place in the output. GCM must not see one nonce twice under a
    // key, so a failed draw ends the call before anything is sealed with the zero fill.
    if (auto drawn = util::crypto::randomBytes(nonce); !drawn) {
        return std::unexpected(std::move(drawn.error()));
    }
    const auto plain = util::crypto::bytesOf(plaintext);
    auto sealed =
        util::crypto::aesGcmSeal(key.bytes().first<kKeySize>(), nonce, plain,
                                 bytes.subspan(kNonceSize, plain.size()), bytes.last<kTagSize>());
    if (!sealed) return std::unexpected(std::move(sealed.error()));
    return out;
}

util::Result<util::SecureBytes> aesgcmDecrypt(const util::SecureBytes& key, std::string_view data) {
    if (key.size() != kKeySize) return util::failure(SealingTexts::kInvalidKey);
    // The two length checks give different errors: fewer than 12 bytes is too short, 12 to 27 is
    // not authentic. Past both, the subtraction below cannot wrap around, and exactly 28 bytes
    // stand for an empty text.
    if (data.size() < kNonceSize) return util::failure(SealingTexts::kTooShort);
    if (data.size() < kNonceSize + kTagSize)
        return util::failure(util::ErrorKind::NotAuthentic, CryptoTexts::kNotAuthentic);

    const auto bytes = util::crypto::bytesOf(data);
    util::SecureBytes plain(data.size() - kNonceSize - kTagSize);  // wiped unless handed out
    auto opened = util::crypto::aesGcmOpen(key.bytes().first<kKeySize>(), bytes.first<kNonceSize>(),
                                           bytes.subspan(kNonceSize, plain.size()),
                                           bytes.last<kTagSize>(), {plain.data(), plain.size()});
    if (!opened) return std::unexpected(std::move(opened.error()));
    return plain;
}

}  // namespace corvane::store::detail

namespace corvane::store {

using detail::aesgcmDecrypt;
using detail::aesgcmEncrypt;
using detail::kKeySize;

util::Status checkCipher() {
    constexpr std::string_view kPlain = R"({"accountName":"example.com"})";
    // Key bytes 0 to 31, nonce bytes 100 to 111: nonce, ciphertext, tag.
    constexpr unsigned char kSealed[] = {
        0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b, 0x6c, 0x6d, 0x6e, 0x6f, 0x33, 0x39, 0xbf,
        0x05, 0x1a, 0x86, 0x23, 0xf0, 0x4a, 0x2c, 0x3e, 0x85, 0xbf, 0x47, 0x50, 0xdf, 0x27, 0xba,
        0x67, 0x67, 0xfb, 0x00, 0x96, 0x5c, 0xc4, 0xbe, 0xc1, 0x6a, 0x86, 0x7a, 0x54, 0xad, 0x28,
        0xc4, 0xe1, 0x8f, 0x5b, 0x73, 0x4c, 0x3f, 0x44, 0x91, 0xf3, 0x71, 0x09};
    util::SecureBytes key(kKeySize);
    for (std::size_t i = 0; i < kKeySize; ++i) key.data()[i] = static_cast<unsigned char>(i);

    // The round trip alone would also pass with a cipher that is wrong in the same way in both
    // directions; the fixed bytes rule that out.
    const auto known = aesgcmDecrypt(key, {reinterpret_cast<const char*>(kSealed), sizeof kSealed});
    const auto sealed = aesgcmEncrypt(key, kPlain);
    // A failed opening counts as an empty text, which differs from kPlain, so it ends in the
    // self-test error too.
    const bool roundTrip =
        sealed && aesgcmDecrypt(key, *sealed).value_or(util::SecureBytes()).view() == kPlain;
    if (known && known->view() == kPlain && roundTrip) return {};
    return util::failure(detail::SealingTexts::kSelfTest);
}

}  // namespace corvane::store
