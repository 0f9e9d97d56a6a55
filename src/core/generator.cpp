/*
 * Derives a password from account name, passcode and PIN in one of two ways. Generate settles the
 * versioned name and the effective length, then hands over either to a chain of MD5 steps whose
 * number depends on the PIN, or to a single Argon2id call. Both paths map bytes to characters by
 * remainder and, when special characters are wanted, replace one character if none came up. The
 * result depends on the inputs alone, so a changed constant, order or rounding here changes
 * existing passwords.
 */
#include "core/generator.h"

#include <algorithm>
#include <charconv>

#include "core/argon2.h"
#include "core/md5.h"
#include "util/secure_bytes.h"

namespace corvane::core {
namespace detail {
namespace {

// Goes into the salt of each v3 derivation, so editing it changes v3 passwords.
constexpr std::string_view kV3SaltSuffix = ":corvane-v3";

using util::Text;

struct GeneratorTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kDerivationFailed{CORVANE_TEXT("the Argon2id derivation failed: %1")};
};

// As 256 = 4 * 62 + 8, the characters 0 to 7 fill five entries each and the others four.
constexpr CharTable kCharTable = buildCharTable();

bool hasSpecial(std::string_view password) {
    return password.find_first_of(kSpecialChars) != std::string_view::npos;
}

std::string versionedAccount(std::string_view account, std::int64_t version) {
    std::string name(account);
    // Version 3 of "mail" becomes "mail3", while version 1 or lower leaves the name bare.
    if (version >= 2) name += std::to_string(version);
    return name;
}

// The PIN's decimal value; leading zeros add nothing.
std::int64_t iterationCount(std::string_view pin) {
    std::int64_t n = 0;
    std::from_chars(pin.data(), pin.data() + pin.size(), n);
    return n;
}

}  // namespace

std::int64_t numRounds(std::int64_t type) {
    switch (type) {
        case 1: return 2;
        case 2: return 8;
        default: return 1;
    }
}

std::string generateLegacyN(std::string_view versionedAccount, std::string_view passcode,
                            std::int64_t iterations, std::int64_t length, bool special) {
    // Rounds up to whole blocks of eight: a length of 20 gives 27 / 8 = 3 blocks, 24 characters,
    // cut back to 20 at the end.
    const std::int64_t blocks = (length + 7) / 8;
    std::string password;
    password.reserve(static_cast<std::size_t>(blocks * 8));

    std::string seed(versionedAccount);
    seed += passcode;
    auto digest = md5(seed);
    util::wipe(seed);
    // After the first step each one hashes the previous digest's hex text
    // followed by the passcode.
    Md5HexChain chain(digest, passcode);
    util::wipe(digest.data(), digest.size());
    // The MD5 of the seed counts as the first step, and the count runs on across blocks. With 3
    // iterations, block 1 is read after two chain steps and block 2 after three more.
    std::int64_t steps = 1;
    for (std::int64_t b = 1; b <= blocks; ++b) {
        for (; steps < b * iterations; ++steps) chain.step();
        // Only the first 8 of the 16 digest bytes become characters; the whole digest feeds the
        // next step.
        for (std::size_t i = 0; i < 8; ++i) {
            const unsigned v = chain.digestByte(i);
            password += special ? kAlphabet82[v % kAlphabet82.size()] : kCharTable[v];
        }
    }

    password.resize(static_cast<std::size_t>(length));
    // Must follow the cut: a special character in the dropped tail would otherwise count, or the
    // '$' itself could be cut off.
    if (special) ensureSpecialCharLegacy(password);
    return password;
}

void ensureSpecialCharLegacy(std::string& password) {
    if (password.empty() || hasSpecial(password)) return;
    password.back() = '$';
}

util::Result<std::string> generateV3N(std::string_view versionedAccount, std::string_view passcode,
                                      std::string_view pin, std::int64_t length, bool special,
                                      const Argon2Cost& cost) {
    const std::string_view alphabet = special ? kAlphabet82 : kAlphabet62;

    util::SecureBytes input(passcode.size() + 1 + pin.size());
    auto* in = reinterpret_cast<char*>(input.data());
    std::copy(passcode.begin(), passcode.end(), in);
    in[passcode.size()] = ':';
    std::copy(pin.begin(), pin.end(), in + passcode.size() + 1);

    std::string salt(versionedAccount);
    salt += kV3SaltSuffix;

    const auto len = static_cast<std::size_t>(length);
    // The two bytes beyond the password go to ensureSpecialCharV3. Argon2 also mixes the tag
    // length into its hash, so a shorter password is not the beginning of a longer one.
    const auto key = argon2id(input.view(), salt, cost.passes, cost.memoryKiB, cost.lanes,
                              static_cast<std::uint32_t>(len + 2));
    if (!key)
        return std::unexpected(util::Error::wrap(GeneratorTexts::kDerivationFailed, key.error()));
    const unsigned char* k = key->data();

    std::string password(len, '\0');
    for (std::size_t i = 0; i < len; ++i) password[i] = alphabet[k[i] % alphabet.size()];
    if (special) ensureSpecialCharV3(password, k[len], k[len + 1]);
    return password;
}

void ensureSpecialCharV3(std::string& password, unsigned char position, unsigned char choice) {
    if (password.empty() || hasSpecial(password)) return;
    // With 16 characters, position 200 gives index 200 % 16 = 8, and choice 45 gives 45 % 20 = 5,
    // the '!'. The early return for an empty password keeps the first remainder from dividing by
    // zero.
    password[position % password.size()] = kSpecialChars[choice % kSpecialChars.size()];
}

}  // namespace detail

std::int64_t OutputLength(std::int64_t type) { return 8 * detail::numRounds(type); }

util::Result<std::string> Generate(const GenerationOptions& o) {
    const std::string name = detail::versionedAccount(o.account, o.version);
    // A custom length of zero or less counts as not set and falls back to the type's length.
    const std::int64_t length = o.customLength >= 1 ? o.customLength : OutputLength(o.type);
    if (o.algorithm == kAlgorithmV3)
        return detail::generateV3N(name, o.passcode, o.pin, length, o.special, detail::kV3Cost);
    return detail::generateLegacyN(name, o.passcode, detail::iterationCount(o.pin), length,
                                   o.special);
}

}  // namespace corvane::core
