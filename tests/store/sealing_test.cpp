/*
 * Round-trips an empty and a short plaintext through aesgcmEncrypt and aesgcmDecrypt, then gives
 * aesgcmDecrypt data and keys that do not belong together and expects an error each time.
 */
#include "store/sealing.h"

#include <gtest/gtest.h>

namespace corvane::store::detail {
namespace {

TEST(AesGcm, SealsAnyPlaintextAndRefusesShortOrForeignData) {
    util::SecureBytes key(kKeySize);
    key.data()[0] = 7;
    for (const std::string_view plain : {std::string_view(), std::string_view("[]")}) {
        const std::string sealed = aesgcmEncrypt(key, plain).value();
        EXPECT_EQ(sealed.size(), plain.size() + kNonceSize + kTagSize);
        EXPECT_EQ(aesgcmDecrypt(key, sealed).value().view(), plain);
    }

    EXPECT_EQ(aesgcmDecrypt(key, std::string(11, 'x')).error().message, "ciphertext too short");
    // These 27 bytes need only be refused: unlike for 11 bytes, the message is left open.
    EXPECT_FALSE(aesgcmDecrypt(key, std::string(27, 'x')));

    const std::string sealed = aesgcmEncrypt(key, "secret").value();
    util::SecureBytes other(kKeySize);
    EXPECT_FALSE(aesgcmDecrypt(other, sealed));
    EXPECT_FALSE(aesgcmDecrypt(util::SecureBytes(), sealed));  // a closed-and-dropped key is no key
}

}  // namespace
}  // namespace corvane::store::detail
