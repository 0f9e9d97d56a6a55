/*
 * Turns option text into integers and booleans, and writes arbitrary text as a double-quoted,
 * escaped string. An integer loses its sign first, is then read as an unsigned magnitude in the
 * base its prefix selects, and is last fitted to the signed 64-bit range. Underscores are skipped
 * while digits add up, and their placement is checked afterwards against the text with its prefix.
 * Quoting decodes one character at a time, so bytes that are not valid UTF-8 stay visible as
 * escapes. Nothing is kept between calls.
 */
#include "cli/literals.h"

#include <limits>

#include "util/hex.h"
#include "util/unicode.h"
#include "util/utf8.h"

namespace corvane::cli {
namespace {

// Kept apart because parseInteger reports them differently: Syntax as "parse error", Range as
// "value out of range".
enum class NumberError { Syntax, Range };

// The escape letters of U+0007 to U+000D.
constexpr char kControlLetters[] = "abtnvfr";

// ASCII letters to lower case; other bytes stay outside 'a'..'z'.
constexpr unsigned char lower(unsigned char c) { return c | ('x' - 'X'); }

// Underscores may stand only between digits, or between a base prefix and a
// digit; the text is the number without its sign.
bool underscoresAllowed(std::string_view s) {
    char saw = '^';  // '^' start, '0' digit or prefix, '_' underscore, '!' other
    std::size_t i = 0;
    bool hex = false;
    if (s.size() >= 2 && s[0] == '0') {
        const unsigned char p = lower(static_cast<unsigned char>(s[1]));
        if (p == 'b' || p == 'o' || p == 'x') {
            i = 2;
            // The prefix counts as a digit, so an underscore may follow it: "0x_1F" passes, while
            // "1__0" and "0x1F_" do not.
            saw = '0';
            hex = p == 'x';
        }
    }
    for (; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c >= '0' && c <= '9') || (hex && lower(c) >= 'a' && lower(c) <= 'f')) {
            saw = '0';
            continue;
        }
        if (c == '_') {
            if (saw != '0') return false;
            saw = '_';
            continue;
        }
        if (saw == '_') return false;
        saw = '!';
    }
    return saw != '_';
}

// The magnitude after the sign. An overflow is reported as soon as it
// happens, before later characters are looked at.
std::expected<std::uint64_t, NumberError> parseMagnitude(std::string_view text) {
    if (text.empty()) return std::unexpected(NumberError::Syntax);
    std::string_view digits = text;
    unsigned base = 10;
    // A leading zero without a letter means octal: "017" is 15 and "09" fails. A prefix needs
    // something after it, so "0x" alone is read as octal and fails at the 'x', while "0" leaves no
    // digits and gives 0.
    if (digits[0] == '0') {
        const unsigned char p =
            digits.size() >= 3 ? lower(static_cast<unsigned char>(digits[1])) : '\0';
        base = p == 'b' ? 2 : p == 'x' ? 16 : 8;
        digits.remove_prefix(p == 'b' || p == 'o' || p == 'x' ? 2 : 1);
    }
    // The smallest n whose product with the base no longer fits in 64 bits; for base 10 it is
    // 1844674407370955162.
    const std::uint64_t cutoff = std::numeric_limits<std::uint64_t>::max() / base + 1;
    bool underscores = false;
    std::uint64_t n = 0;
    for (const char ch : digits) {
        const auto c = static_cast<unsigned char>(ch);
        unsigned d = 0;
        if (c == '_') {
            underscores = true;
            continue;
        }
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (lower(c) >= 'a' && lower(c) <= 'z') {
            d = lower(c) - 'a' + 10;
        } else {
            return std::unexpected(NumberError::Syntax);
        }
        // Letters stand for 10 to 35 whatever the base, so this is what refuses 'g' in hex or '8'
        // in octal.
        if (d >= base) return std::unexpected(NumberError::Syntax);
        if (n >= cutoff) return std::unexpected(NumberError::Range);
        n *= base;
        // The product can fit and the sum still wrap: 18446744073709551616 reaches ...610, and
        // adding 6 gives 0, which is less than n.
        if (n + d < n) return std::unexpected(NumberError::Range);
        n += d;
    }
    if (underscores && !underscoresAllowed(text)) return std::unexpected(NumberError::Syntax);
    return n;
}

// Letters, marks, numbers, punctuation, symbols and the ASCII space.
bool isPrintable(char32_t r) {
    if (r < 0x80) return r >= 0x20 && r < 0x7F;
    return util::isGraphic(r);
}

}  // namespace

util::Result<std::int64_t> parseInteger(std::string_view text) {
    if (text.empty()) return util::failure("parse error");
    const bool negative = text[0] == '-';
    // Only one sign is taken off; a second one, or nothing after the first, fails as a syntax
    // error in parseMagnitude.
    if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
    const auto magnitude = parseMagnitude(text);
    if (!magnitude && magnitude.error() == NumberError::Syntax) return util::failure("parse error");
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;  // |minimum|
    // Syntax errors have already returned, so a missing magnitude here means overflow, and testing
    // it first keeps the dereferences valid. Exactly 2^63 is accepted only with a minus sign.
    if (!magnitude || *magnitude > limit || (!negative && *magnitude == limit)) {
        return util::failure("value out of range");
    }
    // Negating while still unsigned is well defined even for 2^63, which wraps to itself and
    // converts to the minimum; negating it as a signed value would overflow.
    return negative ? static_cast<std::int64_t>(0 - *magnitude)
                    : static_cast<std::int64_t>(*magnitude);
}

// Just these spellings count; a mixed one such as "tRUE", or empty text, gives nullopt.
std::optional<bool> parseSwitch(std::string_view text) {
    for (const std::string_view on : {"1", "t", "T", "true", "TRUE", "True"}) {
        if (text == on) return true;
    }
    for (const std::string_view off : {"0", "f", "F", "false", "FALSE", "False"}) {
        if (text == off) return false;
    }
    return std::nullopt;
}

std::string quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        const util::Utf8Char rune = util::decodeUtf8(text);
        const std::string_view bytes = text.substr(0, rune.length);
        text.remove_prefix(rune.length);
        const char32_t r = rune.codePoint;
        // This tests validity and not the code point, since a real U+FFFD in the text decodes to
        // the same value as a bad byte. The escape shows the original byte.
        if (!rune.valid) {
            out += "\\x";
            util::appendHex(out, static_cast<unsigned char>(bytes[0]), 2);
        } else if (r == '"' || r == '\\') {
            out += '\\';
            out += bytes;
        } else if (isPrintable(r)) {
            out += bytes;
        } else if (r >= '\a' && r <= '\r') {
            out += '\\';
            // The letter is found by distance from U+0007: a newline is U+000A, so index 3 gives
            // 'n'. This branch must precede the one for U+0020 and below, which would write these
            // as hex.
            out += kControlLetters[r - '\a'];
        } else if (r < 0x20 || r == 0x7F) {
            out += "\\x";
            util::appendHex(out, r, 2);
        } else if (r < 0x10000) {
            out += "\\u";
            util::appendHex(out, r, 4);
        } else {
            // Code points from U+10000 up do not fit in four hex digits, so they get the
            // eight-digit form.
            out += "\\U";
            util::appendHex(out, r, 8);
        }
    }
    out += '"';
    return out;
}

}  // namespace corvane::cli
