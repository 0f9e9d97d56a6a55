#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::util {

// One character of UTF-8 text. Anything but the well-formed shortest encoding
// of a Unicode scalar value is an invalid character of length 1 that reads as
// U+FFFD, the way a standard decoder treats it.
struct Utf8Char {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

// Decodes the character at the start of a non-empty text.
Utf8Char decodeUtf8(std::string_view text);

// Each character mapped to its simple (one to one) Unicode lower-case form;
// an invalid byte becomes U+FFFD.
std::string lowerCase(std::string_view text);

// The number of characters.
std::size_t codePointCount(std::string_view text);

// Equal when only the letter case of ASCII letters differs.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// Equal under Unicode simple case folding as far as ASCII letters go: their
// case is ignored, and "ſ" matches "s" and the Kelvin sign "k", the two other
// characters that fold to one. Any other character (and an invalid byte)
// matches only itself, which is exact whenever one side is ASCII, as the
// program's own JSON keys are.
bool equalFoldingCase(std::string_view a, std::string_view b);

// The text without white space (the characters of the Unicode White_Space
// property) at either end.
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace corvane::util
