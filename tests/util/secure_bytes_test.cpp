#include "util/secure_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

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

#ifdef __linux__
// AddressSanitizer turns mlock into a no-op.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMlockWorks = false;
#elif defined(__has_feature)
constexpr bool kMlockWorks = !__has_feature(address_sanitizer);
#else
constexpr bool kMlockWorks = true;
#endif

// The flags of the mapping that holds `p`, as /proc/self/smaps shows them:
// "dd" for left out of core dumps, "lo" for locked.
std::string mappingFlags(const void* p) {
    std::ifstream smaps("/proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        if (std::istringstream(line) >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line;
        }
    }
    return {};
}

TEST(SecureBytes, SecretsSitOnPagesLeftOutOfCoreDumpsAndLockedWhenAllowed) {
    std::vector<SecureBytes> secrets;
    for (const std::size_t size : {1, 4, 32, 100, 2048, 2049, 100000})
        secrets.emplace_back(std::string(size, 's'));
    for (const SecureBytes& secret : secrets) {
        const std::string flags = mappingFlags(secret.data());
        EXPECT_NE(flags.find(" dd"), std::string::npos) << secret.size() << ": " << flags;
        // An ordinary user's limit of locked memory may refuse; a root user's does not.
        if (kMlockWorks && ::geteuid() == 0) {
            EXPECT_NE(flags.find(" lo"), std::string::npos) << flags;
        }
        EXPECT_EQ(secret.view(), std::string(secret.size(), 's'));
    }
    // Small secrets share their pages, so few pages are locked.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(secrets[1].data()) / 4096,
              reinterpret_cast<std::uintptr_t>(SecureBytes(std::string_view("pin")).data()) / 4096);
}

TEST(SecureBytes, ReusedStorageStartsZeroed) {
    const unsigned char* first = nullptr;
    {
        SecureBytes a(std::string_view("0123456789abcdef0123"));
        first = a.data();
    }
    const SecureBytes b(20);
    EXPECT_EQ(b.data(), first);
    EXPECT_TRUE(b.isZero());
}
#endif

}  // namespace
}  // namespace corvane::util
