/*
 * Pins the messages, limits and results of the input checks and of StripURL. The validators answer
 * with text, and an empty text means the input is accepted; ValidatePasscode pairs its text with a
 * flag that separates advice from an error. The StripURL answers come from a JSON file under
 * CORVANE_FIXTURES_DIR, a macro that must expand to a string literal.
 */
#include "core/checks.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane::core {
namespace {

const std::string kLength = "Sorry, there's a problem with your PIN. It must consist of 4 digits.";
const std::string kDigits =
    "Sorry, there's a problem with your PIN. You can only use numbers and it must be 4 digits in "
    "length.";
const std::string kZero = "Sorry, Your PIN number cannot be 0000!";

TEST(ValidatePIN, Messages) {
    struct Case {
        std::string pin, message;
    };
    // Length is counted in bytes and judged first, digits second: 123 plus a two-byte letter is
    // five bytes and gets the length message, while 12a4 passes the length and gets the digits
    // one.
    for (const auto& c : std::vector<Case>{{"1234", ""},
                                           {"0001", ""},
                                           {"9999", ""},
                                           {"", kLength},
                                           {"123", kLength},
                                           {"12345", kLength},
                                           {"123\xC3\xA9", kLength},  // four characters, five bytes
                                           {"12a4", kDigits},
                                           {"12 4", kDigits},
                                           {"-123", kDigits},
                                           {"1\xC3\xA9"
                                            "4",
                                            kDigits},  // two-byte character in four bytes
                                           {"12\xFF"
                                            "4",
                                            kDigits},                      // invalid UTF-8
                                           {"\xD9\xA1\xD9\xA2", kDigits},  // Arabic-Indic digits
                                           {"0000", kZero}}) {
        EXPECT_EQ(ValidatePIN(c.pin), c.message) << '"' << c.pin << '"';
    }
}

TEST(ValidatePasscode, EmptyIsErrorShortIsWarningBytesCount) {
    EXPECT_EQ(ValidatePasscode("").message,
              "You appear to have forgotten to enter your master password!");
    EXPECT_FALSE(ValidatePasscode("").warning);

    // Seven bytes, one short of the limit, give a text with the flag set, so callers can let the
    // user go on.
    const auto shortOne = ValidatePasscode("1234567");
    EXPECT_EQ(shortOne.message,
              "Warning: We recommend that your master password is at least 8 characters in "
              "length. It's the only one you'll need to remember - so make it good!");
    EXPECT_TRUE(shortOne.warning);

    EXPECT_EQ(ValidatePasscode("12345678").message, "");
    EXPECT_EQ(ValidatePasscode("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9").message,
              "");  // 4 chars, 8 bytes
}

// Length 1 passes for algorithm 0 and fails for 1, which needs two. Refusals are only compared
// with the empty text, so their wording stays free.
TEST(validateLength, RefusesOverlongAndTooShortV3) {
    EXPECT_EQ(validateLength(1024, 0), "");
    EXPECT_EQ(validateLength(1024, 1), "");
    EXPECT_EQ(validateLength(1, 0), "");
    EXPECT_EQ(validateLength(2, 1), "");
    EXPECT_NE(validateLength(1025, 0), "");
    EXPECT_NE(validateLength(1, 1), "");
}

TEST(StripURL, MatchesKnownAnswers) {
    std::ifstream in(CORVANE_FIXTURES_DIR "/strip.json");
    const auto cases = nlohmann::json::parse(in);
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        EXPECT_EQ(StripURL(c["input"].get<std::string>()), c["normalised"].get<std::string>())
            << c["input"];
    }
}

TEST(StripURL, OnePassPerPatternAndIdempotentOtherwise) {
    EXPECT_EQ(StripURL("wwwww.w.example"), "www.example");
    EXPECT_EQ(StripURL(StripURL("wwwww.w.example")), "example");
    EXPECT_EQ(StripURL("already.lower"), "already.lower");
    // An invalid byte decodes as the replacement character.
    EXPECT_EQ(StripURL("A\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace corvane::core
