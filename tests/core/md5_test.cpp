#include "core/md5.h"

#include <string>

#include <gtest/gtest.h>

#include "util/hex.h"

namespace corvane::core {
namespace {

std::string hex(const std::array<unsigned char, 16>& d) {
    std::string out;
    for (const unsigned char c : d) util::appendHex(out, c, 2);
    return out;
}

// RFC 1321's test suite; its two longest messages take one and two padding
// blocks past a full one.
TEST(Md5, MatchesRfc1321TestSuite) {
    const struct {
        std::string message, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(md5(c.message)), c.digest) << '"' << c.message << '"';
}

// Each step hashes the previous digest's hex text and the suffix, whether the
// two fill one block, end right before or after a block's length field, or
// span three blocks.
TEST(Md5, HexChainStepsHashHexTextAndSuffix) {
    for (const std::size_t suffixLength : {0, 1, 23, 24, 31, 32, 55, 56, 87, 88, 120}) {
        const std::string suffix(suffixLength, 'p');
        auto expected = md5("seed");
        Md5HexChain chain(expected, suffix);
        for (int step = 0; step < 3; ++step) {
            chain.step();
            expected = md5(hex(expected) + suffix);
            std::array<unsigned char, 16> got{};
            for (std::size_t i = 0; i < got.size(); ++i) got[i] = chain.digestByte(i);
            EXPECT_EQ(hex(got), hex(expected)) << "suffix " << suffixLength << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace corvane::core
