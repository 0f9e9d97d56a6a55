#include <gtest/gtest.h>

#include <filesystem>

#include "../support/temp_dir.h"
#include "config/prefs.h"
#include "util/files.h"
#include "util/paths.h"

namespace corvane::config {
namespace {

// Windows cannot point the profile folder elsewhere for a test, so this runs
// in the real one and steps aside when the user's own preferences are there.
TEST(PrefsOnWindows, AreSavedInTheProfileFolderWithTheSameBytesAsElsewhere) {
    const std::string file = util::joinPath(util::homeDir(), ".corvane.json");
    if (std::filesystem::exists(test::fsPath(file))) GTEST_SKIP() << file << " belongs to the user";
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } cleanup{test::fsPath(file)};

    Prefs prefs = defaultPrefs();
    prefs.StoreAccounts = true;
    prefs.StoreLocation = "C:\\Users\\Zo\xc3\xab";
    ASSERT_TRUE(prefs.Save());

    EXPECT_EQ(util::readFile(file).value(), R"({
  "clipboardWarn": false,
  "cachePassword": null,
  "storeAccounts": true,
  "storeLocation": "C:\\Users\\Zoë",
  "algorithm": 0,
  "clipboardDelay": 30,
  "defaultPasswordType": 0,
  "defaultSpecialChars": false,
  "defaultCustomLength": 16
})");
    EXPECT_EQ(Load().value(), prefs);
    EXPECT_EQ(DefaultStoreLocation(), util::homeDir());
}

}  // namespace
}  // namespace corvane::config
