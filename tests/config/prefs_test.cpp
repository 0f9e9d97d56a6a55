/*
 * Pins down how Prefs are saved to and loaded from .corvane.json in the home directory, from the
 * exact bytes to the error texts. Most tests plant a file, call Load() or Save(), then look at
 * both the result and what is left on disk. A recurring rule is that no file of the user's is
 * lost: malformed JSON is copied aside before it may be replaced, and a legacy file that cannot be
 * read blocks saving. The tests share only the temporary home, so loops over several cases clear
 * leftovers between rounds.
 */
#include "config/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../support/full_disk.h"
#include "../support/hostile_files.h"
#include "../support/save_targets.h"
#include "temp_home.h"
#include "util/files.h"

namespace corvane::config {
namespace {

using PrefsTest = TempHomeTest;

// The expected texts fix key order, two-space indentation and the missing final newline, so a
// change of the JSON writer that alters any byte shows up here.
TEST_F(PrefsTest, SaveWritesTheIndentedLayoutByteForByteEveryTime) {
    struct Case {
        Prefs prefs;
        const char* file;
    };
    // Each field differs from its default, so a field that Save() or Load() dropped would break
    // the comparison.
    Prefs everything;
    everything.ClipboardWarn = true;
    everything.CachePassword = false;
    everything.StoreAccounts = true;
    everything.StoreLocation = "C:\\Users\\<me> & \"you\"\xe2\x80\xa8\xe2\x80\xa9\t\x01/é";
    everything.Algorithm = 1;
    everything.ClipboardDelay = -5;
    everything.DefaultPasswordType = 3;
    everything.DefaultSpecialChars = true;
    everything.DefaultCustomLength = 9223372036854775807;
    const Case cases[] = {
        {defaultPrefs(), R"({
  "clipboardWarn": false,
  "cachePassword": null,
  "storeAccounts": false,
  "storeLocation": "",
  "algorithm": 0,
  "clipboardDelay": 30,
  "defaultPasswordType": 0,
  "defaultSpecialChars": false,
  "defaultCustomLength": 16
})"},
        {everything, R"({
  "clipboardWarn": true,
  "cachePassword": false,
  "storeAccounts": true,
  "storeLocation": "C:\\Users\\\u003cme\u003e \u0026 \"you\"\u2028\u2029\t\u0001/é",
  "algorithm": 1,
  "clipboardDelay": -5,
  "defaultPasswordType": 3,
  "defaultSpecialChars": true,
  "defaultCustomLength": 9223372036854775807
})"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.prefs.Save());
        EXPECT_EQ(util::readFile(inHome(".corvane.json")).value(), c.file);
        // The second save goes over an existing file and must give the same bytes, with nothing
        // appended or left over.
        ASSERT_TRUE(c.prefs.Save());
        EXPECT_EQ(util::readFile(inHome(".corvane.json")).value(), c.file);
        EXPECT_EQ(Load().value(), c.prefs);
    }
}

TEST_F(PrefsTest, InvalidUtf8IsSavedAsReplacementCharactersSoTheFileStaysReadable) {
    Prefs p = defaultPrefs();
    // 0xff can never occur in UTF-8 and 0xc3 lacks its continuation byte. Each becomes its own
    // U+FFFD, so this value does not survive a round trip: two bad bytes come back as two
    // three-byte characters.
    p.StoreLocation = "/mnt/\xff\xc3";
    ASSERT_TRUE(p.Save());
    EXPECT_NE(util::readFile(inHome(".corvane.json")).value().find(R"("/mnt/\ufffd\ufffd")"),
              std::string::npos);
    EXPECT_EQ(Load().value().StoreLocation, "/mnt/\xef\xbf\xbd\xef\xbf\xbd");
}

TEST_F(PrefsTest, NoFilesGiveTheDefaultsAndWriteNothing) {
    const auto p = Load();
    ASSERT_TRUE(p) << p.error().message;
    EXPECT_EQ(*p, defaultPrefs());
    EXPECT_EQ(p->ClipboardDelay, 30);
    EXPECT_EQ(p->DefaultCustomLength, 16);
    EXPECT_FALSE(p->CachePassword.has_value());
    // Load() creates the JSON file when it migrates a legacy file, not when it merely falls back
    // to the defaults.
    EXPECT_TRUE(std::filesystem::is_empty(home_.path()));
    EXPECT_EQ(DefaultStoreLocation(), home_.path());
}

TEST_F(PrefsTest, LoadsValuesOverTheDefaultsByTheReadingRules) {
    struct Case {
        std::string json;
        void (*expect)(Prefs&);
        // What ClipboardSeconds() must return, which can differ from the stored delay: 0 and -5
        // are loaded as they stand, yet both give 30 seconds.
        std::int64_t clipboardSeconds;
    };
    // Object keys match without regard to case and later ones win. A null unsets cachePassword,
    // even after an earlier true, but leaves other fields alone: StoreLocation keeps its earlier
    // text. Keys inside a nested object do not count, and a bare null document gives the defaults.
    const Case cases[] = {
        {R"({"clipboardDelay": 0})", [](Prefs& p) { p.ClipboardDelay = 0; }, 30},
        {R"({"clipboardDelay": 45})", [](Prefs& p) { p.ClipboardDelay = 45; }, 45},
        {R"({"clipboardDelay": -5})", [](Prefs& p) { p.ClipboardDelay = -5; }, 30},
        {R"({"cachePassword": null})", [](Prefs&) {}, 30},
        {R"({"cachePassword": true})", [](Prefs& p) { p.CachePassword = true; }, 30},
        {R"({"cachePassword": false})", [](Prefs& p) { p.CachePassword = false; }, 30},
        {R"({"cachePassword": true, "CACHEPASSWORD": null})", [](Prefs&) {}, 30},
        {"null", [](Prefs&) {}, 30},
        {"\xef\xbb\xbf{}", [](Prefs&) {}, 30},  // a byte-order mark from a Windows editor
        {R"({"CLIPBOARDDELAY": 5, "clipboardDelay": 7, "other": {"clipboardDelay": 1, "x": [2]},
            "storeLocation": "D:\\s\u003c", "StoreLocation": null, "storeAccounts": true})",
         [](Prefs& p) {
             p.ClipboardDelay = 7;
             p.StoreLocation = "D:\\s<";
             p.StoreAccounts = true;
         },
         7},
        // Keys fold by Unicode simple case folding; an ignored key may hold any number.
        {"{\"\xC5\xBFtoreAccounts\": true, \"zz\": 1e999, \"z\": -1" + std::string(400, '9') + "}",
         [](Prefs& p) { p.StoreAccounts = true; }, 30},
        {R"({"algorithm": -9223372036854775808, "defaultCustomLength": 9223372036854775807})",
         [](Prefs& p) {
             // Both ends of the 64-bit range must load exactly; a detour through double would
             // round the upper one.
             p.Algorithm = INT64_MIN;
             p.DefaultCustomLength = INT64_MAX;
         },
         30},
    };
    for (const Case& c : cases) {
        test::writeBytes(inHome(".corvane.json"), c.json);
        Prefs expected = defaultPrefs();
        c.expect(expected);
        const auto p = Load();
        ASSERT_TRUE(p) << c.json << ": " << p.error().message;
        EXPECT_EQ(*p, expected) << c.json;
        EXPECT_EQ(p->ClipboardSeconds(), c.clipboardSeconds) << c.json;
    }
}

// The next save replaces a malformed file, so Load keeps a private copy first.
TEST_F(PrefsTest, MalformedOrMistypedFileIsAnErrorKeptAsBadAndTheLegacyFileIsNotRead) {
    // If Load() fell back to this valid legacy file, it would succeed and the ASSERT_FALSE below
    // would catch it.
    test::writeBytes(inHome(".corvane.dat"), "storeAccounts=true\n");
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded NUL bytes; as plain C strings those two cases would end
    // early and be valid JSON. Integer fields refuse 1e2 and 30.0 although their values are whole,
    // and also numbers one past either end of the 64-bit range.
    for (const std::string_view json : std::initializer_list<std::string_view>{
             "", "{", R"({"a": 1} x)", "{\"clipboardDelay\": 5}\0garbage"sv, "{}\0"sv,
             R"({"clipboardDelay": 1e999})", "[]", "true", R"({"clipboardDelay": "30"})",
             R"({"clipboardDelay": 1.5})", R"({"clipboardDelay": 1e2})",
             R"({"clipboardDelay": 30.0})", R"({"clipboardDelay": 9223372036854775808})",
             R"({"algorithm": -9223372036854775809})", R"({"storeAccounts": 1})",
             R"({"cachePassword": "true"})", R"({"storeLocation": []})",
             R"({"defaultSpecialChars": {}})"}) {
        // Frees the first copy name; otherwise the next malformed text would be kept under a
        // numbered name and the checks on .bad would fail.
        std::filesystem::remove(inHome(".corvane.json.bad"));
        test::writeBytes(inHome(".corvane.json"), json);
        const auto p = Load();
        ASSERT_FALSE(p) << json;
        EXPECT_TRUE(
            p.error().message.starts_with(inHome(".corvane.json") + " is malformed (json: "))
            << p.error().message;
        EXPECT_TRUE(p.error().message.ends_with("); it was kept as " + inHome(".corvane.json.bad")))
            << p.error().message;
        // Replaceable tells the caller that a later save may overwrite the file, which holds here
        // because a copy exists. The test with the full disk covers the opposite.
        EXPECT_TRUE(p.error().is(util::ErrorKind::Replaceable));
        EXPECT_EQ(util::readFile(inHome(".corvane.json")).value(), json);
        EXPECT_EQ(util::readFile(inHome(".corvane.json.bad")).value(), json);
        // The copy may hold private settings, so only its owner may read or write it.
        EXPECT_EQ(std::filesystem::status(inHome(".corvane.json.bad")).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

// A syntax error says where and at what, in words that stay when the parser changes.
TEST_F(PrefsTest, SyntaxErrorsSayWhereTheTextStopsMakingSense) {
    // Lines and columns count from 1 and point at the first character that cannot continue the
    // text. In the third case the value starts in column 20, tru fills 20 to 22, and the comma in
    // column 23 is reported. Text that ends after a newline is reported at column 1 of the next
    // line.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "line 1, column 1: unexpected end of the text"},
        {"{\n  \"storeAccounts\": true,\n", "line 3, column 1: unexpected end of the text"},
        {"{\n  \"storeAccounts\": tru,\n}", "line 2, column 23: unexpected ','"},
        {R"({"a": 1} x)", "line 1, column 10: unexpected 'x'"},
        {"{\"storeLocation\": \"a\tb\"}", "line 1, column 21: unexpected byte 0x09"},
        {"{\"storeLocation\": \"\xC3\"}", "line 1, column 20: invalid UTF-8 byte 0xc3"},
    };
    for (const auto& [json, where] : cases) {
        test::writeBytes(inHome(".corvane.json"), json);
        const auto p = Load();
        ASSERT_FALSE(p) << json;
        EXPECT_THAT(p.error().message, ::testing::HasSubstr("(json: " + std::string(where) + ")"))
            << json;
    }
}

// Each malformed file is kept beside the others and nothing at a copy's name
// is written over or through; starting again with the same file adds no copy.
TEST_F(PrefsTest, MalformedFilesAreKeptUnderNamesOfTheirOwn) {
    const std::string bad = inHome(".corvane.json.bad");
    for (const test::Target& target : test::saveTargets("an earlier copy")) {
        SCOPED_TRACE(target.name);
        for (const std::string& name :
             {bad, bad + ".1", bad + ".2", inHome("real"), inHome("later"), inHome("null")})
            std::filesystem::remove_all(name);
        // Something already sits at the first copy name, so the copies below have to go to .1 and
        // .2.
        target.plant(bad);
        const auto before = test::snapshot(bad);

        test::writeBytes(inHome(".corvane.json"), "{first");
        EXPECT_THAT(Load().error().message, ::testing::EndsWith("kept as " + bad + ".1"));
        // Loading the same bytes again finds the copy in .1 and names it, instead of using up
        // another name.
        EXPECT_THAT(Load().error().message, ::testing::EndsWith("kept as " + bad + ".1"));
        test::writeBytes(inHome(".corvane.json"), "{second");
        EXPECT_THAT(Load().error().message, ::testing::EndsWith("kept as " + bad + ".2"));

        EXPECT_EQ(test::snapshot(bad), before);
        EXPECT_FALSE(std::filesystem::exists(inHome("later"))) << "no file through a link";
        EXPECT_EQ(util::readFile(bad + ".1").value(), "{first");
        EXPECT_EQ(util::readFile(bad + ".2").value(), "{second");
    }

    // The number of copies is bounded; the error says so.
    for (int i = 3; i < 10; ++i) test::writeBytes(bad + "." + std::to_string(i), "other");
    // By now .bad, .1 and .2 from the last round and .3 to .9 from the loop above take all ten
    // names.
    test::writeBytes(inHome(".corvane.json"), "{third");
    EXPECT_THAT(Load().error().message,
                ::testing::EndsWith("could not be kept: 10 earlier copies are kept already"));
}

// A malformed file is replaced only once a copy of it is kept: when none can
// be (every copy's name taken, a full disk), the save is refused and says so,
// and the start says the settings will not be saved.
TEST_F(PrefsTest, SaveKeepsAMalformedFileUnlessACopyOfItIsKept) {
    const std::string path = inHome(".corvane.json");
    const std::string bad = path + ".bad";
    // The full disk lasts only while run() executes, so planting the file before it and reading it
    // back afterwards work normally.
    const auto withFullDisk = [](const auto& run) {
        const test::FullDisk full(0);
        run();
    };
    struct Case {
        const char* name;
        std::function<void(const std::function<void()>&)> around;
    };
    const Case cases[] = {
        {"a full disk", withFullDisk},
        {"every copy's name taken",
         [&](const std::function<void()>& run) {
             // Index 0 stands for the plain .bad name and 1 to 9 for the numbered ones, ten in
             // all.
             for (int i = 0; i < 10; ++i)
                 test::writeBytes(i == 0 ? bad : bad + "." + std::to_string(i), "other");
             run();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the copies of the previous case. The case that takes every name must stay last,
        // because the code after the loop relies on the files it leaves behind.
        std::filesystem::remove_all(home_.path());
        std::filesystem::create_directory(home_.path());
        test::writeBytes(path, "{\"storeLocation\": \"/mnt/mine\",");
        // A failed ASSERT inside this lambda leaves only the lambda, so the check after it that
        // the file is unchanged still runs.
        c.around([&] {
            const auto loaded = Load();
            ASSERT_FALSE(loaded);
            EXPECT_FALSE(loaded.error().is(util::ErrorKind::Replaceable)) << "the start says so";
            const auto saved = defaultPrefs().Save();
            ASSERT_FALSE(saved);
            EXPECT_THAT(saved.error().message,
                        ::testing::StartsWith(path + " is malformed and no copy of it could be "
                                                     "kept ("));
            EXPECT_THAT(saved.error().message,
                        ::testing::EndsWith("the settings were not saved, so that it is not lost: "
                                            "move it away or repair it, then save again"));
        });
        EXPECT_EQ(util::readFile(path).value(), "{\"storeLocation\": \"/mnt/mine\",");
    }

    // Once a copy's name is free, the save keeps its copy there and goes ahead.
    std::filesystem::remove(bad + ".4");
    // No Load() comes in between: Save() itself notices the malformed file, copies it to the free
    // name and only then writes the defaults.
    ASSERT_TRUE(defaultPrefs().Save());
    EXPECT_EQ(util::readFile(bad + ".4").value(), "{\"storeLocation\": \"/mnt/mine\",");
    EXPECT_EQ(Load().value(), defaultPrefs());
}

TEST_F(PrefsTest, SaveWritesOnlyARegularFileOrNothing) {
    const std::string path = inHome(".corvane.json");
    for (const test::Target& target : test::saveTargets("{}")) {
        SCOPED_TRACE(target.name);
        for (const char* name : {".corvane.json", "real", "later", "null"})
            std::filesystem::remove_all(inHome(name));
        target.plant(path);
        const auto before = test::snapshot(path);
        const auto saved = defaultPrefs().Save();
        // Each target states whether a save may write there. A refused one must give an error and
        // stay exactly as planted, which the snapshots compare.
        EXPECT_EQ(saved.has_value(), target.writable) << (saved ? "" : saved.error().message);
        if (target.writable) {
            EXPECT_EQ(Load().value(), defaultPrefs());
        } else {
            EXPECT_THAT(saved.error().message, ::testing::HasSubstr("not a regular file"));
            EXPECT_EQ(test::snapshot(path), before);
        }
    }
}

// A FIFO or device must not hang or exhaust the program at start. A legacy
// file that cannot be read is reported, and no JSON file is written while it
// stays: that would end its migration before it happened.
TEST_F(PrefsTest, HostileFilesAreRefusedAtOnce) {
    for (const auto& plant : test::hostileFiles(kMaxFileBytes)) {
        plant(inHome(".corvane.json"));
        const auto p = Load();
        ASSERT_FALSE(p);
        EXPECT_TRUE(p.error().message.starts_with(inHome(".corvane.json") + " is "))
            << p.error().message;
        // The legacy file is only looked at when there is no JSON file, so this one has to go
        // first.
        std::filesystem::remove(inHome(".corvane.json"));

        plant(inHome(".corvane.dat"));
        const auto legacy = Load();
        ASSERT_FALSE(legacy);
        EXPECT_TRUE(legacy.error().message.starts_with(inHome(".corvane.dat") + " is "))
            << legacy.error().message;
        EXPECT_FALSE(legacy.error().is(util::ErrorKind::Replaceable));
        const auto before = test::snapshot(inHome(".corvane.dat"));
        const auto saved = defaultPrefs().Save();
        ASSERT_FALSE(saved);
        EXPECT_THAT(saved.error().message, ::testing::HasSubstr(inHome(".corvane.dat")));
        EXPECT_FALSE(std::filesystem::exists(inHome(".corvane.json")));
        EXPECT_EQ(test::snapshot(inHome(".corvane.dat")), before);
        std::filesystem::remove(inHome(".corvane.dat"));
        // Saving works as soon as the legacy file is gone, which shows that it alone caused the
        // refusal.
        ASSERT_TRUE(defaultPrefs().Save()) << "nothing left to migrate";
        std::filesystem::remove(inHome(".corvane.json"));
    }
}

TEST_F(PrefsTest, SymlinkedFileStaysALinkThroughSave) {
    std::filesystem::create_directory(inHome("dotfiles"));
    const std::string real = inHome("dotfiles/corvane.json");
    test::writeBytes(real, "{}");
    // The relative target is resolved from the folder holding the link, here the temporary home.
    ASSERT_EQ(::symlink("dotfiles/corvane.json", inHome(".corvane.json").c_str()), 0);
    Prefs p = Load().value();
    p.ClipboardDelay = 12;

    ASSERT_TRUE(p.Save());

    // Replacing the path by a rename would turn the link into a plain file and cut it off from the
    // file in dotfiles.
    EXPECT_TRUE(std::filesystem::is_symlink(inHome(".corvane.json")));
    EXPECT_EQ(Load().value(), p);
}

TEST_F(PrefsTest, UnreadableFileIsAnErrorOtherThanMissing) {
    test::writeBytes(inHome(".corvane.dat"), "storeAccounts=true\n");
    // A directory exists at the path but cannot be read as a file. Reporting it as NotFound would
    // make it look like a first start, and the legacy file planted above would be migrated.
    std::filesystem::create_directory(inHome(".corvane.json"));
    const auto p = Load();
    ASSERT_FALSE(p);
    EXPECT_FALSE(p.error().is(util::ErrorKind::NotFound));
}

// A store folder typed as "~/Vault" or "Vault" once went where the program
// happened to be started from.
TEST_F(PrefsTest, StoreFolderTakesTildeAndRelativePathsFromTheHomeFolder) {
    const std::string home = home_.path();
    // Only a lone ~ or a leading ~/ means the home folder; ~bob is an ordinary relative name.
    // Trailing slashes and dot segments are resolved in the text alone, since the folder a is
    // never created.
    const std::pair<const char*, std::string> cases[] = {
        {"", home},
        {"~", home},
        {"~/", home},
        {"~/Vault", home + "/Vault"},
        {"Vault/", home + "/Vault"},
        {"./a/../Vault", home + "/Vault"},
        {"~bob", home + "/~bob"},
        {"/srv/vault", "/srv/vault"},
    };
    for (const auto& [location, folder] : cases) {
        EXPECT_EQ(StoreFolder(location), folder) << location;
    }
}

TEST_F(PrefsTest, WithoutAHomeDirectoryTheFilesAreInTheWorkingDirectory) {
    ::unsetenv("HOME");
    const auto cwd = std::filesystem::current_path();
    // inHome() goes by the temporary directory's own path and not by HOME, so it still works with
    // the variable unset.
    std::filesystem::current_path(home_.path());
    const Prefs p = defaultPrefs();
    const auto saved = p.Save();
    // The working directory belongs to the whole process, so it is restored before any ASSERT can
    // leave the test early.
    std::filesystem::current_path(cwd);

    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_TRUE(std::filesystem::exists(inHome(".corvane.json")));
    EXPECT_EQ(DefaultStoreLocation(), "");
}

}  // namespace
}  // namespace corvane::config
