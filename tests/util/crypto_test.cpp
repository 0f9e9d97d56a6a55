/*
 * Checks the AES-256-GCM, HMAC-SHA-256 and random byte functions from outside, through their
 * public calls. Known inputs are written as hex text, turned into bytes, run through the function
 * and turned back into hex, so that a failure prints readable digits. The GCM test also feeds each
 * sealed result back into opening, first as it is and then with a changed tag.
 */
#include "util/crypto.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "util/hex.h"

namespace corvane::util::crypto {
namespace {

std::vector<unsigned char> fromHex(std::string_view hex) {
    std::vector<unsigned char> out;
    // Adding to i rather than subtracting from the unsigned size keeps empty text from wrapping
    // round, so it gives no bytes. "cafe" gives 0xca, then 0xfe; an odd last digit would be
    // dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string out;
    for (const unsigned char b : bytes) appendHex(out, b, 2);
    return out;
}

// The same answers from OpenSSL on Linux and CNG on Windows: the published
// AES-256 GCM test vectors without associated data (McGrew and Viega, cases 13
// to 15).
TEST(PlatformAesGcm, GivesTheKnownAnswersAndRefusesAnAlteredTag) {
    struct Case {
        std::string_view key, nonce, plain, sealed, tag;
    };
    const std::string_view zeroKey =
        "0000000000000000000000000000000000000000000000000000000000000000";
    const Case cases[] = {
        {zeroKey, "000000000000000000000000", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
        {zeroKey, "000000000000000000000000", "00000000000000000000000000000000",
         "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
        {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308",
         "cafebabefacedbaddecaf888",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
         "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
         "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad",
         "b094dac5d93471bdec1a502270e3cc6c"},
    };
    for (const Case& c : cases) {
        const auto key = fromHex(c.key);
        const auto nonce = fromHex(c.nonce);
        const auto plain = fromHex(c.plain);
        // The lengths come from the constants, not the vectors, so a new case must supply 64 key
        // digits (32 bytes) and 24 nonce digits (12 bytes).
        const AesKey k(key.data(), kAesKeySize);
        const GcmNonce n(nonce.data(), kGcmNonceSize);

        std::vector<unsigned char> sealed(plain.size());
        std::array<unsigned char, kGcmTagSize> tag{};
        ASSERT_TRUE(aesGcmSeal(k, n, plain, sealed, tag));
        EXPECT_EQ(toHex(sealed), c.sealed);
        EXPECT_EQ(toHex(tag), c.tag);

        std::vector<unsigned char> opened(sealed.size());
        ASSERT_TRUE(aesGcmOpen(k, n, sealed, tag, opened));
        EXPECT_EQ(opened, plain);
        // One flipped bit in the last byte is the smallest change, 8b to 8a in the first case, so
        // a comparison that stopped short of the tag's end would show here. The opened text is
        // compared before this, as the next call gets the same buffer.
        tag[kGcmTagSize - 1] ^= 1;
        const auto altered = aesGcmOpen(k, n, sealed, tag, opened);
        ASSERT_FALSE(altered) << c.tag;
        EXPECT_TRUE(altered.error().is(ErrorKind::NotAuthentic)) << c.tag;
    }
}

// RFC 4231, test cases 1 and 2, and an empty key and text.
TEST(PlatformHmacSha256, GivesTheKnownAnswers) {
    struct Case {
        // Owned strings, because the 20-byte key is a temporary that a view would outlive.
        std::string key, data;
        std::string_view mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& c : cases) {
        std::array<unsigned char, kSha256Size> mac{};
        ASSERT_TRUE(hmacSha256(bytesOf(c.key), bytesOf(c.data), mac));
        EXPECT_EQ(toHex(mac), c.mac) << c.data;
    }
}

TEST(PlatformRandom, FillsTheBuffer) {
    std::array<unsigned char, 32> a{};
    std::array<unsigned char, 32> b{};
    ASSERT_TRUE(randomBytes(a));
    ASSERT_TRUE(randomBytes(b));
    // Two honest 32-byte draws match with a chance of 1 in 2^256, while a call that reported
    // success and wrote nothing would leave both arrays zero.
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace corvane::util::crypto
