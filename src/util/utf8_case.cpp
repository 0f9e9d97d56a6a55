/*
 * Lower-cases UTF-8 text through utf8proc, one decoded character at a time; an invalid byte is
 * mapped as U+FFFD, and four bytes hold any encoded character.
 */
#include <utf8proc.h>

#include "util/utf8.h"

namespace corvane::util {

std::string lowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char c = decodeUtf8(text);
        text.remove_prefix(c.length);
        utf8proc_uint8_t buf[4];
        const auto n =
            utf8proc_encode_char(utf8proc_tolower(static_cast<utf8proc_int32_t>(c.codePoint)), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace corvane::util
