// The value syntax where the command-line table does not reach: integer
// boundaries and which error wins, and the rarer quoting escapes.

#include "cli/literals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using corvane::cli::parseInteger;
using corvane::cli::parseSwitch;
using corvane::cli::quote;

// The range is lopsided: kMax is 2^63 - 1 while kMin is -2^63, so the negative side reaches one
// further.
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// An underscore may stand between digits or right after a base prefix: 0o_17 is 1 * 8 + 7 = 15,
// and 0B1_01 is binary 101, so 5. The kMin rows need a magnitude of 2^63, which a std::int64_t
// cannot hold until the sign is applied. The last row fills kMax with 21 octal digits of three
// bits each.
TEST(ParseInteger, AcceptedLiterals) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"007", 7},
        {"0_7", 7},
        {"0o_17", 15},
        {"0x_Ff", 255},
        {"0B1_01", 5},
        {"1_000_000", 1000000},
        {"9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"-0x8000_0000_0000_0000", kMin},
        {"0o777777777777777777777", kMax},
    };
    for (const auto& [text, value] : cases) {
        const auto got = parseInteger(text);
        // Leaves the test before the dereference below could touch an empty result.
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(*got, value) << text;
    }
}

// The range rows include 2^63, which fits 64 unsigned bits but not std::int64_t, and 2^64, which
// would wrap to 0 in unchecked unsigned arithmetic.
TEST(ParseInteger, RefusedLiterals) {
    constexpr const char* kSyntax = "parse error";
    constexpr const char* kRange = "value out of range";
    const std::pair<const char*, const char*> cases[] = {
        {"", kSyntax},
        {"-", kSyntax},
        {"+-1", kSyntax},
        {" 1", kSyntax},
        {"1 ", kSyntax},
        {"0x", kSyntax},
        {"0b", kSyntax},
        {"0b2", kSyntax},
        {"0xg", kSyntax},
        {"1e3", kSyntax},
        {"_1", kSyntax},
        {"1_", kSyntax},
        {"0_x1", kSyntax},
        {"0x1__2", kSyntax},
        {"\xD9\xA1", kSyntax},  // ARABIC-INDIC DIGIT ONE
        {"9223372036854775808", kRange},
        {"-9223372036854775809", kRange},
        {"18446744073709551616", kRange},
        {"0x1_0000_0000_0000_0000", kRange},
        // The overflow is found before the characters after it are seen.
        {"99999999999999999999x", kRange},
        {"1_8446744073709551616_", kRange},
    };
    for (const auto& [text, error] : cases) {
        const auto got = parseInteger(text);
        ASSERT_FALSE(got.has_value()) << text;
        EXPECT_EQ(got.error().message, error) << text;
    }
}

TEST(ParseSwitch, TheTwelveSpellings) {
    for (const char* on : {"1", "t", "T", "true", "TRUE", "True"}) EXPECT_EQ(parseSwitch(on), true);
    // An empty optional compares unequal to false, so a refused spelling cannot pass here as off.
    for (const char* off : {"0", "f", "F", "false", "FALSE", "False"}) {
        EXPECT_EQ(parseSwitch(off), false);
    }
    // Ignoring case would let tRUE through, and trimming would let the last one through.
    for (const char* bad : {"", "2", "yes", "on", "tRUE", "true "}) {
        EXPECT_EQ(parseSwitch(bad), std::nullopt) << bad;
    }
}

// The control-character row gives its length, 10, because the NUL at index 7 would otherwise end
// the text. The truncated row splits its literal so that A is not read as a further hex digit of
// \x82. Escaped characters above U+FFFF take \U and eight digits, so U+E0001 becomes \U000e0001.
TEST(Quote, Escapes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", R"("")"},
        {"plain text 123", R"("plain text 123")"},
        {std::string_view("\a\b\f\n\r\t\v\0\x1b\x7f", 10), R"("\a\b\f\n\r\t\v\x00\x1b\x7f")"},
        {"\"\\", R"("\"\\")"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"\xC2\xA0\xC2\xAD\xE2\x80\x8B\xE3\x80\x80", R"("\u00a0\u00ad\u200b\u3000")"},
        {"\xF3\xA0\x80\x81\xF4\x8F\xBF\xBF", R"("\U000e0001\U0010ffff")"},
        {"\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},  // an encoded U+FFFD is printable
        // Each byte of an invalid sequence is escaped on its own.
        {"\xFF", R"("\xff")"},
        {"\xC0\x80", R"("\xc0\x80")"},                  // overlong
        {"\xED\xA0\x80", R"("\xed\xa0\x80")"},          // surrogate
        {"\xF4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},  // above U+10FFFF
        {"\xE2\x82"
         "A",
         R"("\xe2\x82A")"},  // truncated
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(quote(text), quoted) << quoted;
}

}  // namespace
