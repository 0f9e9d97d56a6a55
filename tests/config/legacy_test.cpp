/*
 * Checks how Load() turns an old .corvane.dat file into Prefs while no .corvane.json exists. Each
 * test plants the old file in a temporary home, loads it, and compares the result with the
 * defaults plus the expected changes. The JSON file written by that same Load() wins from then on,
 * so a test that migrates again has to delete it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/prefs.h"
#include "temp_home.h"
#include "util/files.h"

namespace corvane::config {
namespace {

using LegacyMigrationTest = TempHomeTest;

TEST_F(LegacyMigrationTest, CarriesTheOldSettingsOverAndWritesTheJsonFileAtOnce) {
    // The line starting with # sets nothing, and yes is not a true value. StoreLocation is cut at
    // its first = only, so D:\Data=x stays whole.
    const std::string legacy =
        "  storeAccounts = TRUE  \r\n# cachePassword=true\r\nstoreLocation = "
        "D:\\Data=x\r\nclipboardWarn=yes";
    test::writeBytes(inHome(".corvane.dat"), legacy);

    const auto p = Load();

    ASSERT_TRUE(p) << p.error().message;
    Prefs expected = defaultPrefs();
    expected.StoreAccounts = true;
    expected.StoreLocation = "D:\\Data=x";
    EXPECT_EQ(*p, expected);
    EXPECT_FALSE(p->CachePassword.has_value());
    EXPECT_EQ(util::readFile(inHome(".corvane.dat")).value(), legacy);

    // With the old file gone, equal values can only come from the JSON file that the first Load()
    // wrote.
    std::filesystem::remove(inHome(".corvane.dat"));
    EXPECT_EQ(Load().value(), expected);  // now from the JSON file alone
}

TEST_F(LegacyMigrationTest, LineRulesAndLinesOfAnyLength) {
    // Longer than the 64 KiB lines earlier releases wrote: read, not skipped without a word.
    const std::string longValue(70000, 'a');
    struct Case {
        std::string file;
        Prefs migrated;
    };
    const auto with = [](auto change) {
        Prefs p = defaultPrefs();
        change(p);
        return p;
    };
    // Keys are case-sensitive here, so StoreAccounts=true changes nothing, and the algorithm and
    // clipboardDelay lines are ignored. cachePassword=yes gives false, which differs from the
    // unset default.
    const Case cases[] = {
        {"", defaultPrefs()},
        {"storeLocation=\nalgorithm=1\nclipboardDelay=60\nStoreAccounts=true\ncachePassword=yes\n",
         with([](Prefs& p) { p.CachePassword = false; })},
        {"storeAccounts=true\nstoreAccounts=false\nno pair here\n\t\n=orphan\nclipboardWarn = True "
         "\n"
         "storeLocation=a\nstoreLocation= b = c \r\ncachePassword=TRUE",
         with([](Prefs& p) {
             // The last duplicate wins: storeAccounts ends as false, its default, and
             // storeLocation goes from a to b = c.
             p.ClipboardWarn = true;
             p.StoreLocation = "b = c";
             p.CachePassword = true;
         })},
        {"storeLocation=" + longValue + "\n", with([&](Prefs& p) { p.StoreLocation = longValue; })},
        {"storeLocation=" + longValue + "\r\n",
         with([&](Prefs& p) { p.StoreLocation = longValue; })},
        // Every Unicode white space is trimmed: a no-break or ideographic space
        // after true must not turn the setting off.
        {"storeAccounts=true\xC2\xA0\n\xE3\x80\x80"
         "clipboardWarn\xE3\x80\x80=\xC2\xA0TRUE\r\n"
         "storeLocation=\xE2\x80\x83/srv/a\xC2\xA0"
         "b\xE3\x80\x80",
         with([](Prefs& p) {
             p.StoreAccounts = true;
             p.ClipboardWarn = true;
             // Only the ends are trimmed; the no-break space inside the value stays.
             p.StoreLocation =
                 "/srv/a\xC2\xA0"
                 "b";
         })},
        {"storeAccounts=true\nstoreLocation=" + longValue, with([&](Prefs& p) {
             p.StoreAccounts = true;
             p.StoreLocation = longValue;
         })},
    };
    for (const Case& c : cases) {
        // A JSON file left by the previous case would be read instead of the new legacy file.
        std::filesystem::remove(inHome(".corvane.json"));
        test::writeBytes(inHome(".corvane.dat"), c.file);
        const auto p = Load();
        ASSERT_TRUE(p) << p.error().message;
        EXPECT_EQ(*p, c.migrated) << c.file.substr(0, 80);
        EXPECT_TRUE(std::filesystem::exists(inHome(".corvane.json"))) << c.file.substr(0, 80);
    }
}

}  // namespace
}  // namespace corvane::config
