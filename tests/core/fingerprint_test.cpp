#include "core/fingerprint.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace corvane::core {
namespace {

// Expected marks from HMAC-SHA-256 digests computed with another tool
// (key = PIN, message = passcode); the leading digest bytes are shown.
TEST(PasscodeFingerprint, KnownAnswers) {
    struct Case {
        std::string passcode, pin;
        std::array<FingerprintMark, 3> marks;
    };
    const Case cases[] = {
        {"correct horse", "1234", {{{0, 1}, {9, 0}, {12, 2}}}},             // f0 09 19 38 fc da
        {"correct hors3", "1234", {{{0, 0}, {11, 7}, {6, 3}}}},             // d0 50 cb 6f 06 63
        {"correct horse", "1235", {{{8, 3}, {2, 2}, {7, 6}}}},              // 88 c3 42 92 37 d6
        {"caf\xC3\xA9 cr\xC3\xA8me", "0420", {{{0, 7}, {12, 6}, {7, 1}}}},  // 40 ff 6c 8e b7 99
        {"a", "9", {{{10, 7}, {6, 3}, {14, 6}}}},                           // 7a 57 b6 f3 ae 26
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passcodeFingerprint(c.passcode, c.pin).value(), c.marks)
            << c.passcode << " / " << c.pin;
    }
}

TEST(PasscodeFingerprint, TablesHoldDistinctEntries) {
    std::set<std::string_view> glyphs, symbolNames, colourNames;
    std::set<std::uint32_t> colours;
    for (const auto& symbol : kFingerprintSymbols) {
        glyphs.insert(symbol.glyph);
        symbolNames.insert(symbol.name);
    }
    for (const auto& colour : kFingerprintColours) {
        colours.insert(colour.rgb);
        colourNames.insert(colour.name);
    }
    EXPECT_EQ(glyphs.size(), kFingerprintSymbols.size());
    EXPECT_EQ(symbolNames.size(), kFingerprintSymbols.size());
    EXPECT_EQ(colours.size(), kFingerprintColours.size());
    EXPECT_EQ(colourNames.size(), kFingerprintColours.size());
}

}  // namespace
}  // namespace corvane::core
