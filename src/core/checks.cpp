#include "core/checks.h"

#include "core/generator.h"
#include "util/utf8.h"

namespace corvane::core {
namespace {

constexpr std::string_view kPinLength =
    "Sorry, there's a problem with your PIN. It must consist of 4 digits.";
constexpr std::string_view kPinDigits =
    "Sorry, there's a problem with your PIN. You can only use numbers and it must be 4 digits "
    "in length.";
constexpr std::string_view kPinZero = "Sorry, Your PIN number cannot be 0000!";
constexpr std::string_view kPasscodeEmpty =
    "You appear to have forgotten to enter your master password!";
constexpr std::string_view kPasscodeShort =
    "Warning: We recommend that your master password is at least 8 characters in length. It's "
    "the only one you'll need to remember - so make it good!";
constexpr std::string_view kLengthTooShortV3 =
    "Sorry, Argon2id (v3) passwords must be at least 2 characters long.";

// One left-to-right pass removing non-overlapping occurrences.
std::string removeAll(std::string_view text, std::string_view pattern) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (auto hit = text.find(pattern); hit != std::string_view::npos;
         hit = text.find(pattern, pos)) {
        out.append(text.substr(pos, hit - pos));
        pos = hit + pattern.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string ValidatePIN(std::string_view pin) {
    if (pin.size() != 4) return std::string(kPinLength);
    for (std::string_view rest = pin; !rest.empty();) {
        const util::Utf8Char c = util::decodeUtf8(rest);
        if (c.codePoint < '0' || c.codePoint > '9') return std::string(kPinDigits);
        rest.remove_prefix(c.length);
    }
    if (pin == "0000") return std::string(kPinZero);
    return {};
}

PasscodeCheck ValidatePasscode(std::string_view passcode) {
    if (passcode.empty()) return {std::string(kPasscodeEmpty), false};
    if (passcode.size() < 8) return {std::string(kPasscodeShort), true};
    return {};
}

std::string validateLength(std::int64_t length, std::int64_t algorithm) {
    if (length > kMaxPasswordLength) {
        return "Sorry, the password length cannot be more than " +
               std::to_string(kMaxPasswordLength) + " characters.";
    }
    if (algorithm == kAlgorithmV3 && length < 2) return std::string(kLengthTooShortV3);
    return {};
}

std::string StripURL(std::string_view account) {
    std::string name = util::lowerCase(account);
    name = removeAll(name, "https://");
    name = removeAll(name, "http://");
    name = removeAll(name, "www.");
    if (const auto slash = name.find('/'); slash != std::string::npos) name.resize(slash);
    return name;
}

}  // namespace corvane::core
