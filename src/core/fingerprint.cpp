/*
 * Computes an HMAC-SHA-256 of the passcode under the PIN, turns its first bytes into three pairs
 * of table indexes, and wipes the digest before returning them.
 */
#include "core/fingerprint.h"

#include "util/crypto.h"
#include "util/secure_bytes.h"

namespace corvane::core {
namespace {

using util::Text;

struct FingerprintTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kNoHmac{CORVANE_TEXT("the crypto library cannot compute HMAC-SHA-256")};
};

}  // namespace

util::Result<std::array<FingerprintMark, 3>> passcodeFingerprint(std::string_view passcode,
                                                                 std::string_view pin) {
    std::array<unsigned char, util::crypto::kSha256Size> mac{};
    // The PIN is the key and the passcode the message; swapping them would change the fingerprints
    // users know.
    if (!util::crypto::hmacSha256(util::crypto::bytesOf(pin), util::crypto::bytesOf(passcode),
                                  mac)) {
        return util::failure(FingerprintTexts::kNoHmac);
    }

    std::array<FingerprintMark, 3> marks{};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        // Mark 2 reads bytes 4 and 5. A symbol byte of 200 gives 200 % 16 = 8, the spade.
        marks[k] = {mac[2 * k] % kFingerprintSymbols.size(),
                    mac[2 * k + 1] % kFingerprintColours.size()};
    }
    util::wipe(mac.data(), mac.size());
    return marks;
}

}  // namespace corvane::core
