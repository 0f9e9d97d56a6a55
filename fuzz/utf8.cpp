// The UTF-8 decoder against a reference written from the table of well-formed
// byte sequences, and the helpers built on it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "util/utf8.h"

using namespace corvane;

namespace {

// The length of the well-formed sequence at the start of `s`, or 0.
std::size_t wellFormedLength(std::string_view s) {
    // Plain char may be signed, so without the cast bytes from 0x80 up would compare as negative
    // numbers.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The bounds test comes first, so a sequence cut off by the end of the text counts as
    // ill-formed instead of being read past.
    const auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < s.size() && byte(i) >= lo && byte(i) <= hi;
    };
    // Reads the first byte unconditionally, so `s` must not be empty.
    const unsigned b0 = byte(0);
    if (b0 <= 0x7F) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2,
    // which starts at U+0080.
    if (b0 >= 0xC2 && b0 <= 0xDF) return inRange(1, 0x80, 0xBF) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // After 0xE0 a second byte below 0xA0 would be an overlong form of something under U+0800;
        // after 0xED one above 0x9F would encode a surrogate, U+D800 to U+DFFF.
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        // The same for four bytes: 0xF0 0x90 starts at U+10000, and 0xF4 0x8F ends at U+10FFFF,
        // the last code point.
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Needs a well-formed sequence of 1 to 4 bytes, as the length picks the lead byte's mask. For E2
// 82 AC the lead gives 2, then 0x82, then 0x20AC.
char32_t codePointOf(std::string_view s, std::size_t length) {
    static constexpr unsigned kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(s[0]) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t count = 0;
    // The checks pin the decoded length to at least 1, so each round shortens `rest` and the loop
    // ends. Ill-formed bytes count one by one.
    for (std::string_view rest = text; !rest.empty(); ++count) {
        const util::Utf8Char got = util::decodeUtf8(rest);
        const std::size_t length = wellFormedLength(rest);
        if (length == 0) {
            check(!got.valid && got.length == 1 && got.codePoint == 0xFFFD,
                  "an ill-formed byte decodes as one U+FFFD");
        } else {
            check(got.valid && got.length == length && got.codePoint == codePointOf(rest, length),
                  "a well-formed character decodes as the reference does");
        }
        rest.remove_prefix(got.length);
    }
    check(util::codePointCount(text) == count, "the count agrees with decoding");

    const std::string_view trimmed = util::trimWhiteSpace(text);
    // An empty result may point anywhere, so its position is compared only when something is left.
    check(trimmed.empty() || (trimmed.data() >= text.data() &&
                              trimmed.data() + trimmed.size() <= text.data() + text.size()),
          "trimming gives a part of the text");
    check(util::trimWhiteSpace(trimmed) == trimmed, "trimming twice changes nothing");
    check(util::equalFoldingCase(text, text), "a text equals itself under case folding");
    return 0;
}
