#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "util/error.h"

namespace corvane::core {

// A small picture of passcode and PIN that tells a typo at a glance: three
// coloured symbols from fixed tables, the same on every machine. It reveals
// 21 bits of an unstretched digest keyed by the PIN: not the passcode itself,
// but whoever sees it can test passcode guesses against it quickly.

struct FingerprintSymbol {
    std::string_view glyph;  // UTF-8, in fonts that every desktop has
    const char* name;        // for screen readers
};
struct FingerprintColour {
    std::uint32_t rgb;  // 0xRRGGBB, readable on light and dark backgrounds
    const char* name;
};

// In a struct of their own so that the translation tools find the names,
// which the desktop reads out in the user's language.
struct FingerprintTables {
    CORVANE_MESSAGES(Message)
    static constexpr std::array<FingerprintSymbol, 16> kSymbols{{
        {"\u25CF", CORVANE_TEXT("circle")},
        {"\u25A0", CORVANE_TEXT("square")},
        {"\u25B2", CORVANE_TEXT("triangle")},
        {"\u25BC", CORVANE_TEXT("down triangle")},
        {"\u25C6", CORVANE_TEXT("diamond")},
        {"\u2605", CORVANE_TEXT("star")},
        {"\u2665", CORVANE_TEXT("heart")},
        {"\u2663", CORVANE_TEXT("club")},
        {"\u2660", CORVANE_TEXT("spade")},
        {"\u271A", CORVANE_TEXT("cross")},
        {"\u2716", CORVANE_TEXT("x")},
        {"\u25D0", CORVANE_TEXT("half circle")},
        {"\u273F", CORVANE_TEXT("flower")},
        {"\u2600", CORVANE_TEXT("sun")},
        {"\u266A", CORVANE_TEXT("note")},
        {"\u263E", CORVANE_TEXT("moon")},
    }};

    static constexpr std::array<FingerprintColour, 8> kColours{{
        {0xD32F2F, CORVANE_TEXT("red")},
        {0xEF6C00, CORVANE_TEXT("orange")},
        {0xC9A000, CORVANE_TEXT("gold")},
        {0x2E7D32, CORVANE_TEXT("green")},
        {0x00838F, CORVANE_TEXT("teal")},
        {0x1565C0, CORVANE_TEXT("blue")},
        {0x7B1FA2, CORVANE_TEXT("purple")},
        {0xC2185B, CORVANE_TEXT("pink")},
    }};
};
inline constexpr const auto& kFingerprintSymbols = FingerprintTables::kSymbols;
inline constexpr const auto& kFingerprintColours = FingerprintTables::kColours;

struct FingerprintMark {
    std::size_t symbol;  // index into kFingerprintSymbols
    std::size_t colour;  // index into kFingerprintColours
    friend bool operator==(const FingerprintMark&, const FingerprintMark&) = default;
};

// HMAC-SHA-256 keyed with the PIN over the passcode; mark k takes its symbol
// from byte 2k and its colour from byte 2k + 1 (both table sizes divide 256,
// so every entry is equally likely). Fails when the crypto library cannot
// compute the HMAC: any stand-in would look like a real fingerprint.
util::Result<std::array<FingerprintMark, 3>> passcodeFingerprint(std::string_view passcode,
                                                                 std::string_view pin);

}  // namespace corvane::core
