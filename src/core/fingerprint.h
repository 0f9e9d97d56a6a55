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
    std::string_view name;   // for screen readers
};
struct FingerprintColour {
    std::uint32_t rgb;  // 0xRRGGBB, readable on light and dark backgrounds
    std::string_view name;
};

inline constexpr std::array<FingerprintSymbol, 16> kFingerprintSymbols{{
    {"\u25CF", "circle"},
    {"\u25A0", "square"},
    {"\u25B2", "triangle"},
    {"\u25BC", "down triangle"},
    {"\u25C6", "diamond"},
    {"\u2605", "star"},
    {"\u2665", "heart"},
    {"\u2663", "club"},
    {"\u2660", "spade"},
    {"\u271A", "cross"},
    {"\u2716", "x"},
    {"\u25D0", "half circle"},
    {"\u273F", "flower"},
    {"\u2600", "sun"},
    {"\u266A", "note"},
    {"\u263E", "moon"},
}};

inline constexpr std::array<FingerprintColour, 8> kFingerprintColours{{
    {0xD32F2F, "red"},
    {0xEF6C00, "orange"},
    {0xC9A000, "gold"},
    {0x2E7D32, "green"},
    {0x00838F, "teal"},
    {0x1565C0, "blue"},
    {0x7B1FA2, "purple"},
    {0xC2185B, "pink"},
}};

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
