#include "util/utf8.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include <array>

namespace corvane::util {
namespace {

// The decoder replaced utf8proc's; every derived password depends on both
// agreeing byte for byte, so they are compared on every sequence of up to
// three bytes and on four-byte sequences around every boundary.
TEST(DecodeUtf8, AgreesWithUtf8procOnEverySequence) {
    const auto check = [](std::string_view s) {
        utf8proc_int32_t cp = 0;
        const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data()),
                                        static_cast<utf8proc_ssize_t>(s.size()), &cp);
        const Utf8Char got = decodeUtf8(s);
        const bool agrees = n > 0 ? got.valid && got.length == static_cast<std::size_t>(n) &&
                                        got.codePoint == static_cast<char32_t>(cp)
                                  : !got.valid && got.length == 1 && got.codePoint == 0xFFFD;
        if (!agrees) ADD_FAILURE() << "differs on " << testing::PrintToString(s);
        return agrees;
    };
    std::string s(3, '\0');
    for (int a = 0; a < 256; ++a) {
        s.resize(1);
        s[0] = static_cast<char>(a);
        if (!check(s)) return;
        for (int b = 0; b < 256; ++b) {
            s.resize(2);
            s[1] = static_cast<char>(b);
            if (!check(s)) return;
            for (int c = 0; c < 256; ++c) {
                s.resize(3);
                s[2] = static_cast<char>(c);
                if (!check(s)) return;
                if (a < 0xF0 || a > 0xF7) continue;
                s.resize(4);
                for (const int d : std::array{0x00, 0x7F, 0x80, 0x8F, 0x90, 0xBF, 0xC0, 0xFF}) {
                    s[3] = static_cast<char>(d);
                    if (!check(s)) return;
                }
            }
        }
    }
}

TEST(TrimWhiteSpace, DropsEveryWhiteSpaceCharacterAtBothEndsOnly) {
    struct Case {
        std::string_view in, out;
    };
    const Case cases[] = {
        {" \t\r\n\v\ftrue \r", "true"},
        {"true\xC2\xA0", "true"},                                // no-break space
        {"\xE3\x80\x80true\xE3\x80\x80", "true"},                // ideographic space
        {"\xC2\x85\xE1\x9A\x80\xE2\x80\x8A\xE2\x80\xA8x", "x"},  // NEL, ogham, hair, line sep.
        {"\xE2\x80\xAF\xE2\x81\x9F"
         "a b\xE2\x80\xA9",
         "a b"},  // narrow nbsp, math space, para sep.
        {"a\xC2\xA0"
         "b",
         "a\xC2\xA0"
         "b"},                                                       // inside stays
        {"\xE2\x80\x8Bx\xEF\xBB\xBF", "\xE2\x80\x8Bx\xEF\xBB\xBF"},  // zero width: not white space
        {"\xC2 x \xA0", "\xC2 x \xA0"},                              // invalid bytes are kept
        {"\xC2\xA0 \xE3\x80\x80", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(trimWhiteSpace(c.in), c.out) << c.in;
}

TEST(EqualFoldingCase, SimpleCaseFoldingBeyondAscii) {
    EXPECT_TRUE(equalFoldingCase("storeAccounts", "\xC5\xBFTOREACCOUNTS"));  // long s
    EXPECT_TRUE(equalFoldingCase("key",
                                 "\xE2\x84\xAA"
                                 "EY"));               // Kelvin sign
    EXPECT_FALSE(equalFoldingCase("i", "\xC4\xB0"));   // Turkic dotted capital I
    EXPECT_FALSE(equalFoldingCase("I", "\xC4\xB1"));   // and dotless small i
    EXPECT_FALSE(equalFoldingCase("ss", "\xC3\x9F"));  // sharp s folds to "ss" only fully
    EXPECT_FALSE(equalFoldingCase("key", "keys"));
    EXPECT_TRUE(equalFoldingCase("a\xFF", "A\xFF"));
    EXPECT_FALSE(equalFoldingCase("a\xFF", "a\xFE"));
}

}  // namespace
}  // namespace corvane::util
