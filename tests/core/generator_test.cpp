/*
 * Checks the passwords Generate derives, against stored vectors and through relations between
 * calls that need no stored answer. The options are filled by position: account name, passcode,
 * PIN, version, type, special characters wanted, algorithm, custom length. The two
 * ensureSpecialChar helpers are also called directly, with inputs chosen so that the replaced
 * position is known.
 */
#include "core/generator.h"

#include <gtest/gtest.h>

#include "../support/generate_vectors.h"

namespace corvane::core {
namespace {

// The password, failing the test when the derivation reports an error.
std::string derive(const GenerationOptions& options) {
    auto password = Generate(options);
    EXPECT_TRUE(password) << password.error().message;
    // ASSERT needs a void function, so a failed derivation yields an empty string here and the
    // caller's comparison still runs.
    return password.value_or(std::string());
}

// Known answers from an independent implementation: every character counts.
TEST(Generate, MatchesKnownAnswers) {
    const auto vectors = test::loadGenerateVectors();
    ASSERT_FALSE(vectors.empty());
    for (const auto& v : vectors) test::expectGenerates(v);
}

TEST(Generate, LengthFollowsTypeUnlessCustomLengthIsPositive) {
    struct Case {
        std::int64_t type, custom;
        std::size_t length;
    };
    // Types 1 and 2 give 16 and 64, the other types here 8. A custom length of 12 overrides type
    // 2, while -5 is ignored and leaves type 1 at 16.
    for (const auto& c :
         {Case{0, 0, 8}, Case{1, 0, 16}, Case{2, 0, 64}, Case{3, 0, 8}, Case{7, 0, 8},
          Case{-1, 0, 8}, Case{2, 12, 12}, Case{1, -5, 16}, Case{0, 1, 1}}) {
        EXPECT_EQ(derive({"a", "passcode", "1234", 1, c.type, false, 0, c.custom}).size(), c.length)
            << "type " << c.type << " custom " << c.custom;
    }
}

TEST(Generate, VersionBelowTwoIsOneAndHigherVersionsAppendToTheName) {
    const auto v1 = derive({"site", "passcode", "0042", 1, 0, false, 0, 0});
    EXPECT_EQ(derive({"site", "passcode", "0042", 0, 0, false, 0, 0}), v1);
    EXPECT_EQ(derive({"site", "passcode", "0042", -3, 0, false, 0, 0}), v1);
    // Version 10 of "site" derives from the name "site10", so it equals version 1 of that name.
    EXPECT_EQ(derive({"site", "passcode", "0042", 10, 0, false, 0, 0}),
              derive({"site10", "passcode", "0042", 1, 0, false, 0, 0}));
}

TEST(Generate, LegacyShorterPasswordIsPrefixOfLongerAndUnknownAlgorithmIsLegacy) {
    const auto p64 = derive({"x", "passcode", "0007", 1, 2, false, 0, 0});
    EXPECT_EQ(derive({"x", "passcode", "0007", 1, 0, false, 0, 0}), p64.substr(0, 8));
    EXPECT_EQ(derive({"x", "passcode", "0007", 1, 0, false, 0, 13}), p64.substr(0, 13));
    // Algorithms -1 and 5 must give the same 64 characters as algorithm 0.
    EXPECT_EQ(derive({"x", "passcode", "0007", 1, 2, false, -1, 0}), p64);
    EXPECT_EQ(derive({"x", "passcode", "0007", 1, 2, false, 5, 0}), p64);
}

TEST(Generate, SpecialCharactersAreAlwaysPresent) {
    for (const std::int64_t algorithm : {0, 1}) {
        // v3 needs at least 2 characters (a 4-byte Argon2id tag).
        for (const std::int64_t length : {algorithm == 1 ? 2 : 1, 5, 16}) {
            // The custom length overrides type 0's 8. At length 1 the sole character must itself
            // be special.
            const std::string p =
                derive({"acct", "passcode", "1111", 1, 0, true, algorithm, length});
            ASSERT_EQ(p.size(), static_cast<std::size_t>(length));
            EXPECT_NE(p.find_first_of(kSpecialChars), std::string::npos)
                << "alg " << algorithm << " len " << length << ": " << p;
        }
    }
}

TEST(EnsureSpecialChar, LegacyReplacesLastCharacterOnlyWhenNoneIsSpecial) {
    std::string plain = "abcdefgh";
    detail::ensureSpecialCharLegacy(plain);
    EXPECT_EQ(plain, "abcdefg$");
    std::string has = "ab(defgh";
    detail::ensureSpecialCharLegacy(has);
    EXPECT_EQ(has, "ab(defgh");
}

TEST(EnsureSpecialChar, V3PicksPositionAndCharacterByModulo) {
    std::string plain = "abcdefgh";
    detail::ensureSpecialCharV3(plain, 250, 39);  // 250 mod 8 = 2, 39 mod 20 = 19
    EXPECT_EQ(plain, "ab*defgh");
    // Position 0 and character 0 would overwrite the "a" if an existing special character were not
    // looked for first.
    std::string has = "abcdefg@";
    detail::ensureSpecialCharV3(has, 0, 0);
    EXPECT_EQ(has, "abcdefg@");
}

}  // namespace
}  // namespace corvane::core
