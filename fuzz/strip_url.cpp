// Account-name normalisation against a plain reference: lower case, each
// pattern removed in one left-to-right pass, cut at the first slash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "core/checks.h"
#include "util/utf8.h"

using namespace corvane;

namespace {

std::string removeAll(const std::string& text, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (std::string_view(text).substr(i).starts_with(pattern)) {
            i += pattern.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view account(reinterpret_cast<const char*>(data), size);
    std::string expected = util::lowerCase(account);
    for (const std::string_view pattern : {"https://", "http://", "www."})
        expected = removeAll(expected, pattern);
    expected = expected.substr(0, expected.find('/'));
    check(core::StripURL(account) == expected, "StripURL agrees with the reference");
    return 0;
}
