#include "core/self_test.h"

#include <string>
#include <string_view>

#include "core/generator.h"
#include "util/secure_bytes.h"

namespace corvane::core {
namespace {

constexpr std::string_view kAccount = "example.com";
constexpr std::string_view kPasscode = "correct horse";
constexpr std::string_view kPIN = "1234";

using util::Text;

struct SelfTestTexts {
    CORVANE_MESSAGES(Message)
    static constexpr Text kFailed{CORVANE_TEXT("self-test failed: %1")};
    static constexpr Text kWrongAnswer{CORVANE_TEXT(
        "self-test failed: CorVane's own %1 gives a wrong answer; this build or this CPU is "
        "faulty")};
};

// Passes and lanes as in every derivation, 64 KiB instead of 64 MiB.
constexpr detail::Argon2Cost kSmallCost{3, 64, 4};

// The answer's error, or a mismatch reported under the algorithm's name.
util::Status compare(util::Result<std::string> derived, std::string_view expected,
                     std::string_view algorithm) {
    if (!derived)
        return std::unexpected(util::Error::wrap(SelfTestTexts::kFailed, derived.error()));
    const bool same = *derived == expected;
    util::wipe(*derived);
    if (same) return {};
    return util::failure(SelfTestTexts::kWrongAnswer, algorithm);
}

}  // namespace

util::Status checkLegacy() {
    // A small PIN keeps the chain short; two blocks and the special alphabet
    // still take part.
    return compare(Generate({.account = kAccount,
                             .passcode = kPasscode,
                             .pin = "0042",
                             .type = 1,
                             .special = true}),
                   R"([X-(YIh_\g*??8Pi)", "MD5");
}

util::Status checkV3Engine() {
    // The reference tool's tag for this input is 148c7c207d4617f42cdd.
    return compare(detail::generateV3N(kAccount, kPasscode, kPIN, 8, true, kSmallCost), "KwgWh?N_",
                   "Argon2id");
}

}  // namespace corvane::core
