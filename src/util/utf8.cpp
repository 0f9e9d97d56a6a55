/*
 * Reads UTF-8 text one character at a time: the decoding loops call decodeUtf8() on the rest of
 * the text and step over the length it reports. That length is at least 1 even for an invalid
 * byte, so they reach the end. lowerCase() encodes the mapped characters again, while the
 * comparisons and the trimming work on the views without copying text.
 */
#include "util/utf8.h"

#include <algorithm>

#include "util/unicode.h"

namespace corvane::util {
namespace {

bool isWhiteSpace(char32_t c) {
    switch (c) {
        case 0x0020:
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        default: return (c >= 0x0009 && c <= 0x000D) || (c >= 0x2000 && c <= 0x200A);
    }
}

void appendUtf8(std::string& out, char32_t c) {
    const auto put = [&](unsigned bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // U+00E9 takes this branch: 0xE9 >> 6 is 3 and gives 0xC3, the low six bits 0x29 give
        // 0xA9.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace

Utf8Char decodeUtf8(std::string_view text) {
    constexpr Utf8Char kInvalid{0xFFFD, 1, false};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    // Unicode's table of well-formed sequences: the lead byte fixes the length
    // and narrows the second byte's range, which rules out overlong forms,
    // surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t cp = 0;
    unsigned char secondLo = 0x80;
    unsigned char secondHi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0FU;
        if (lead == 0xE0) secondLo = 0xA0;
        if (lead == 0xED) secondHi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07U;
        if (lead == 0xF0) secondLo = 0x90;
        if (lead == 0xF4) secondHi = 0x8F;
    } else {
        return kInvalid;
    }
    // A sequence cut off by the end of the text is invalid, and the loop below reads up to
    // `length` bytes.
    if (text.size() < length) return kInvalid;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(i);
        if (c < (i == 1 ? secondLo : 0x80) || c > (i == 1 ? secondHi : 0xBF)) return kInvalid;
        // For E2 82 AC the value grows from 0x2 to 0x82 and then to 0x20AC.
        cp = (cp << 6) | (c & 0x3FU);
    }
    return {cp, length, true};
}

std::string lowerCase(std::string_view text) {
    std::string out;
    // A first guess: an invalid byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char c = decodeUtf8(text);
        text.remove_prefix(c.length);
        appendUtf8(out, simpleLowerCase(c.codePoint));
    }
    return out;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(decodeUtf8(text).length);
    return count;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

bool equalFoldingCase(std::string_view a, std::string_view b) {
    const auto fold = [](char32_t c) -> char32_t {
        if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
        if (c == 0x017F) return 's';  // long s
        if (c == 0x212A) return 'k';  // Kelvin sign
        return c;
    };
    while (!a.empty() && !b.empty()) {
        const Utf8Char x = decodeUtf8(a);
        const Utf8Char y = decodeUtf8(b);
        // A stray byte and a real U+FFFD have the same code point, so validity is compared first;
        // two stray bytes then have to be the same byte.
        if (x.valid != y.valid) return false;
        if (x.valid ? fold(x.codePoint) != fold(y.codePoint) : a.front() != b.front()) return false;
        a.remove_prefix(x.length);
        b.remove_prefix(y.length);
    }
    // One text may merely be the start of the other.
    return a.empty() && b.empty();
}

std::string_view trimWhiteSpace(std::string_view text) {
    // These starting values leave begin at or past end when nothing but white space is found; " a
    // b " gives begin 1 and end 4.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decodeUtf8(text.substr(at));
        if (!c.valid || !isWhiteSpace(c.codePoint)) {
            begin = std::min(begin, at);
            end = at + c.length;
        }
        at += c.length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace corvane::util
