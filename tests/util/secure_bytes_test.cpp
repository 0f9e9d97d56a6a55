#include "util/secure_bytes.h"

#include <gtest/gtest.h>

namespace corvane::util {
namespace {

TEST(SecureBytes, WipeZeroesInPlaceAndClearReleases) {
    SecureBytes key(std::string_view("secret-key"));
    ASSERT_EQ(key.view(), "secret-key");
    const unsigned char* before = key.data();

    key.wipe();
    EXPECT_EQ(key.data(), before);
    EXPECT_EQ(key.size(), 10u);
    EXPECT_TRUE(key.isZero());

    key.clear();
    EXPECT_TRUE(key.empty());
    EXPECT_EQ(key.data(), nullptr);
}

TEST(SecureBytes, MoveLeavesSourceEmptyAndAssignmentReplaces) {
    SecureBytes a(std::string_view("one"));
    SecureBytes b(std::move(a));
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_EQ(b.view(), "one");

    b = SecureBytes(std::string_view("two!"));
    EXPECT_EQ(b.view(), "two!");
}

TEST(Wipe, StringIsZeroedAndEmptied) {
    std::string s = "passcode";
    const char* data = s.data();
    wipe(s);
    EXPECT_TRUE(s.empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(data[i], '\0');
}

}  // namespace
}  // namespace corvane::util
