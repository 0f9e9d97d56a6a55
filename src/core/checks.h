#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::core {

// Each check returns the message to show the user; empty means accepted. The
// message is a fixed English text (a CORVANE_TEXT template without
// placeholders, so a limit such as 1024 is part of the text), and the desktop
// translates it by that text (ui's translatedCheck).
std::string ValidatePIN(std::string_view pin);

struct PasscodeCheck {
    std::string message;
    bool warning = false;  // true when the message is only a warning
};
PasscodeCheck ValidatePasscode(std::string_view passcode);

// Refuses effective lengths the generator cannot serve: above
// kMaxPasswordLength, and below 2 for v3 (its Argon2id tag would be shorter
// than RFC 9106 allows).
inline constexpr std::int64_t kMaxPasswordLength = 1024;
std::string validateLength(std::int64_t length, std::int64_t algorithm);

// Turns an account name as typed (often a web address) into the canonical
// name the password is derived from.
std::string StripURL(std::string_view account);

}  // namespace corvane::core
