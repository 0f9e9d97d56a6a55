#include "util/unicode.h"

#include <gtest/gtest.h>
#include <utf8proc.h>

#include "util/unicode_data.h"
#include "util/utf8.h"

namespace corvane::util {
namespace {

// The tables replaced utf8proc 2.8 (Unicode 15.0) in derivations; a system
// with that version must agree on every code point. A newer utf8proc is
// allowed to differ: the tables are what pins the derived passwords.
TEST(UnicodeTables, AgreeWithUtf8procOnEveryCodePoint) {
    if (std::string_view(utf8proc_unicode_version()) != unicode_data::kVersion) {
        GTEST_SKIP() << "utf8proc implements Unicode " << utf8proc_unicode_version();
    }
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
        const auto cp = static_cast<utf8proc_int32_t>(c);
        const auto category = utf8proc_category(cp);
        const bool graphic = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_SO;
        const auto lower = static_cast<char32_t>(utf8proc_tolower(cp));
        if (isGraphic(c) != graphic || simpleLowerCase(c) != lower) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
            ++differences;
        }
    }
}

TEST(UnicodeTables, NothingPastTheLastCodePoint) {
    for (const char32_t c : {char32_t{0x110000}, char32_t{0x7FFFFFFF}, char32_t{0xFFFFFFFF}}) {
        EXPECT_FALSE(isGraphic(c));
        EXPECT_EQ(simpleLowerCase(c), c);
    }
}

TEST(LowerCase, MapsEachCharacterAndReplacesInvalidBytes) {
    EXPECT_EQ(lowerCase("\xC3\x84"
                        "Bc \xCE\xA3\xF0\x90\x90\x80"),
              "\xC3\xA4"
              "bc \xCF\x83\xF0\x90\x90\xA8");               // Ä, Σ (never final ς), Deseret
    EXPECT_EQ(lowerCase("\xC4\xB0\xFF"), "i\xEF\xBF\xBD");  // İ simply, an invalid byte
}

}  // namespace
}  // namespace corvane::util
