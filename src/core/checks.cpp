/*
 * Turns what the user typed into a fixed message or an empty string for "accepted", and reduces a
 * typed web address to a bare account name. The PIN, passcode and length checks stop at the first
 * rule broken, so the order of their tests decides which message appears. The texts sit in one
 * table of constants, and a compile-time test ties the number in one of them to the limit the code
 * enforces. Nothing is kept between calls.
 */
#include "core/checks.h"

#include "core/generator.h"
#include "util/error.h"
#include "util/utf8.h"

namespace corvane::core {
namespace {

using util::Text;

// Returned as they are; the desktop looks their translation up by this text.
struct CheckTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kPinLength{
        CORVANE_TEXT("Sorry, there's a problem with your PIN. It must consist of 4 digits.")};
    static constexpr Text kPinDigits{
        CORVANE_TEXT("Sorry, there's a problem with your PIN. You can only use numbers and it "
                     "must be 4 digits in length.")};
    static constexpr Text kPinZero{CORVANE_TEXT("Sorry, Your PIN number cannot be 0000!")};
    static constexpr Text kPasscodeEmpty{
        CORVANE_TEXT("You appear to have forgotten to enter your master password!")};
    static constexpr Text kPasscodeShort{
        CORVANE_TEXT("Warning: We recommend that your master password is at least 8 characters "
                     "in length. It's the only one you'll need to remember - so make it good!")};
    static constexpr Text kLengthTooLong{
        CORVANE_TEXT("Sorry, the password length cannot be more than 1024 characters.")};
    static constexpr Text kLengthTooShortV3{
        CORVANE_TEXT("Sorry, Argon2id (v3) passwords must be at least 2 characters long.")};
};

// The number written in `text` right after `marker`.
consteval std::int64_t numberAfter(std::string_view text, std::string_view marker) {
    std::int64_t n = 0;
    // In "more than 1024 characters" the scan starts at the 1 and stops at the space, so n grows
    // 1, 10, 102, 1024.
    for (std::size_t i = text.find(marker) + marker.size();
         i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
    }
    return n;
}
// Changing the limit without rewording the message stops the build here.
static_assert(numberAfter(CheckTexts::kLengthTooLong.source, "than ") == kMaxPasswordLength,
              "the message names the length limit");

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
    // This counts bytes, not characters: a single four-byte character gets past it and is refused
    // by the digit test.
    if (pin.size() != 4) return CheckTexts::kPinLength.source;
    for (std::string_view rest = pin; !rest.empty();) {
        const util::Utf8Char c = util::decodeUtf8(rest);
        if (c.codePoint < '0' || c.codePoint > '9') return CheckTexts::kPinDigits.source;
        rest.remove_prefix(c.length);
    }
    // A PIN value of zero would give generateLegacyN no chain steps, and every block of eight
    // characters would repeat the first.
    if (pin == "0000") return CheckTexts::kPinZero.source;
    return {};
}

PasscodeCheck ValidatePasscode(std::string_view passcode) {
    if (passcode.empty()) return {CheckTexts::kPasscodeEmpty.source, false};
    // Bytes are counted here too, so seven characters, one of them two bytes long, draw no
    // warning.
    if (passcode.size() < 8) return {CheckTexts::kPasscodeShort.source, true};
    return {};
}

std::string validateLength(std::int64_t length, std::int64_t algorithm) {
    if (length > kMaxPasswordLength) {
        return CheckTexts::kLengthTooLong.source;
    }
    // generateV3N asks Argon2id for length + 2 bytes: a length of 1 would ask for 3, while 2 gives
    // the minimum of 4.
    if (algorithm == kAlgorithmV3 && length < 2) return CheckTexts::kLengthTooShortV3.source;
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
