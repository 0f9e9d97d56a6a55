#include "util/paths.h"

#include <gtest/gtest.h>

namespace corvane::util {
namespace {

TEST(JoinPath, NormalisesLikeACleanPath) {
    struct Case {
        std::string dir, name, joined;
    };
    for (const auto& c :
         std::vector<Case>{{"", "corvane.enc", "corvane.enc"},
                           {"/home/u", "corvane.enc", "/home/u/corvane.enc"},
                           {"/home/u/", "corvane.enc", "/home/u/corvane.enc"},
                           {"//home//u/./x/..", "corvane.enc", "/home/u/corvane.enc"},
                           {"/..", "corvane.enc", "/corvane.enc"},
                           {"rel/../..", "corvane.enc", "../corvane.enc"},
                           {".", "corvane.enc", "corvane.enc"}}) {
        EXPECT_EQ(joinPath(c.dir, c.name), c.joined) << c.dir;
    }
}

}  // namespace
}  // namespace corvane::util
