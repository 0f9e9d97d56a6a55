#include "core/fingerprint.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "util/secure_bytes.h"

namespace corvane::core {

util::Result<std::array<FingerprintMark, 3>> passcodeFingerprint(std::string_view passcode,
                                                                 std::string_view pin) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int macLength = 0;
    // Empty views may carry a null pointer, which HMAC does not accept.
    static constexpr unsigned char kNothing = 0;
    const auto* key = pin.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(pin.data());
    const auto* data =
        passcode.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(passcode.data());
    if (HMAC(EVP_sha256(), key, static_cast<int>(pin.size()), data, passcode.size(), mac.data(),
             &macLength) == nullptr) {
        return util::failure("the crypto library cannot compute HMAC-SHA-256");
    }

    std::array<FingerprintMark, 3> marks{};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        marks[k] = {mac[2 * k] % kFingerprintSymbols.size(),
                    mac[2 * k + 1] % kFingerprintColours.size()};
    }
    util::wipe(mac.data(), mac.size());
    return marks;
}

}  // namespace corvane::core
