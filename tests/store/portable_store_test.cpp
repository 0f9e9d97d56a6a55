#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_dir.h"
#include "store/db.h"

namespace corvane::store {
namespace {

std::vector<AccountDetails> fixtureAccounts() {
    return {
        {"example.com", 16, true, 1, 1, Timestamp::parse("2026-12-17T02:30:00.5+01:00").value()},
        {"Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC.example", 64, false, 3, 0,
         Timestamp::parse("2026-12-17T02:31:00-05:00").value()},
    };
}

// Written once by the Linux build (OpenSSL) and once by the Windows build
// (CNG, under Wine) with the same two records: each platform opens both.
TEST(StoreFiles, WrittenOnLinuxOrWindowsOpenOnEither) {
    for (const char* written : {"store-linux.enc", "store-windows.enc"}) {
        SCOPED_TRACE(written);
        const test::TempDir dir;
        std::filesystem::copy_file(std::filesystem::path(CORVANE_FIXTURES_DIR) / written,
                                   test::fsPath(dir.file(kStoreFileName)));
        const auto db = Open(dir.path(), "correct horse", "1234");
        ASSERT_TRUE(db) << db.error().message;
        EXPECT_EQ(db->GetAll().value(), fixtureAccounts());
    }
}

}  // namespace
}  // namespace corvane::store
