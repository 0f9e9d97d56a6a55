/*
 * Drives the start-at-login setting through setStartAtLogin, reads it back through startsAtLogin,
 * then looks at the stored value or file itself, so a mistake shared by writer and reader still
 * shows. Windows tests work on the current user's registry, the others on a desktop entry in a
 * scratch folder. Both halves also plant entries of another program, which must come through
 * switching on and off unchanged. The Windows tests share one registry value, so each ends with
 * the setting off.
 */
#include "util/autostart.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include "util/win_text.h"
#else
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../cli/run_process.h"
#include "../support/temp_dir.h"
#include "util/files.h"
#endif

namespace corvane::util {
namespace {

#ifdef _WIN32

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kApprovedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// An absent value and a failed read both give an empty string. The size goes in as bytes, and
// RegGetValueW ends a REG_SZ result with a null, so the buffer can be turned into a string without
// looking at the returned size.
std::wstring runValue() {
    wchar_t value[1024];
    DWORD size = sizeof value;
    const LSTATUS read =
        RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"CorVane", RRF_RT_REG_SZ, nullptr, value, &size);
    return read == ERROR_SUCCESS ? std::wstring(value) : std::wstring();
}

TEST(StartAtLogin, IsTheUsersRunValueWhileOn) {
    // The spaces make the quotes around the stored command matter; the two-byte UTF-8 letter
    // checks the conversion to wide characters.
    const std::string program = "C:\\Program Files\\Cor Vane \xc3\xa9\\corvane.exe";
    ASSERT_TRUE(setStartAtLogin(true, program));
    EXPECT_EQ(startsAtLogin(program), LoginStart::On);
    EXPECT_EQ(runValue(), L"\"" + toWide(program).value() + L"\"");

    ASSERT_TRUE(setStartAtLogin(false, program));
    EXPECT_EQ(startsAtLogin(program), LoginStart::Off);
    EXPECT_EQ(runValue(), L"");
    EXPECT_TRUE(setStartAtLogin(false, program)) << "turning off twice is no failure";
}

// The user's own value of that name once counted as ticked and was deleted
// by unticking; one switched off in the Startup apps settings counts as off.
TEST(StartAtLogin, OnlyThisProgramsRunValueCountsAndOnlyItChanges) {
    const std::string program = "C:\\Program Files\\CorVane\\corvane.exe";
    const std::wstring foreign = L"\"C:\\Other\\other.exe\" /start";
    // The size is in bytes and counts the closing null: 27 characters here give 28 * 2 = 56.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, L"CorVane", REG_SZ, foreign.c_str(),
                              static_cast<DWORD>((foreign.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    EXPECT_EQ(startsAtLogin(program), LoginStart::Foreign);
    // Turning off succeeds because nothing of this program's is there to remove; turning on fails
    // because it would have to overwrite the foreign value.
    EXPECT_TRUE(setStartAtLogin(false, program));
    EXPECT_FALSE(setStartAtLogin(true, program));
    EXPECT_EQ(runValue(), foreign) << "left alone";

    // The foreign value has to go first, or the next call would be refused as well.
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"CorVane"), ERROR_SUCCESS);
    ASSERT_TRUE(setStartAtLogin(true, "c:\\program files\\corvane\\CORVANE.EXE"));
    EXPECT_EQ(startsAtLogin(program), LoginStart::On) << "Windows paths ignore case";
    // The Run value itself stays in place; this record under the second key is all that turns the
    // state to Off.
    const BYTE switchedOff[12] = {3};
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kApprovedKey, L"CorVane", REG_BINARY, switchedOff,
                              sizeof switchedOff),
              ERROR_SUCCESS);
    EXPECT_EQ(startsAtLogin(program), LoginStart::Off);
    ASSERT_TRUE(setStartAtLogin(true, program));
    EXPECT_EQ(startsAtLogin(program), LoginStart::On) << "ticking switches it back on";
    ASSERT_TRUE(setStartAtLogin(false, program));
}

#else

// Points the XDG base directory at a scratch folder for one test.
class StartAtLogin : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // Members are initialised in this order, and each path is built from the one before, so keep
    // them in sequence.
    test::TempDir dir_;
    // Not there yet: the folders are made on the first write.
    std::string config_ = dir_.file("Zo\xc3\xab config");
    std::string entry_ = config_ + "/autostart/app.corvane.CorVane.desktop";
};

TEST_F(StartAtLogin, WritesAValidEntryThatStartsTheProgramAndRemovesExactlyIt) {
    struct Case {
        // For a$b"c, quoting puts a backslash before $ and ", and string escaping doubles it, so
        // the file holds a\\$b\\"c. A percent sign is doubled, and the path becomes an argument of
        // env, which keeps the sign out of the command word.
        std::string program, exec;
    };
    // Quoted where the Exec rules reserve a character, then escaped as a string value.
    const Case cases[] = {
        {"/usr/bin/corvane", "Exec=/usr/bin/corvane\n"},
        {"/opt/Cor Vane/corvane", "Exec=\"/opt/Cor Vane/corvane\"\n"},
        {"/opt/100%/corvane", "Exec=env \"/opt/100%%/corvane\"\n"},
        {"/opt/a$b\"c/corvane", "Exec=\"/opt/a\\\\$b\\\\\"c/corvane\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_TRUE(setStartAtLogin(true, c.program));
        EXPECT_EQ(startsAtLogin(c.program), LoginStart::On) << "read back as this program's";
        EXPECT_EQ(startsAtLogin("/usr/bin/other"), LoginStart::Foreign);
        const auto text = readFile(entry_);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(c.exec), std::string::npos) << *text;
        EXPECT_EQ(std::filesystem::status(test::fsPath(config_)).permissions(),
                  std::filesystem::perms::owner_all);

        const auto validated = corvane::testing::runProcess("/usr/bin/desktop-file-validate",
                                                            {"desktop-file-validate", entry_});
        EXPECT_EQ(validated.status, 0) << validated.out << validated.err;
        // The validator can print warnings and still exit with 0, so its output must be empty too.
        EXPECT_EQ(validated.out + validated.err, "");

        ASSERT_TRUE(setStartAtLogin(false, c.program));
        EXPECT_EQ(startsAtLogin(c.program), LoginStart::Off);
        // Only the entry goes; the folder stays, with no leftover file in it.
        EXPECT_TRUE(std::filesystem::is_empty(test::fsPath(config_ + "/autostart")));
    }
    EXPECT_TRUE(setStartAtLogin(false, "/usr/bin/corvane")) << "turning off twice is no failure";
}

// A "%" in the program's folder once gave an entry that the desktop's own
// launcher refused.
TEST_F(StartAtLogin, EntryOfAProgramInAFolderWithAPercentSignLaunches) {
    if (!std::filesystem::exists("/usr/bin/gio")) GTEST_SKIP() << "no gio to launch with";
    const std::string folder = dir_.file("100% sure");
    std::filesystem::create_directory(test::fsPath(folder));
    const std::string program = folder + "/corvane";
    const std::string ran = dir_.file("ran");
    test::writeBytes(program, "#!/bin/sh\ntouch '" + ran + "'\n");
    std::filesystem::permissions(test::fsPath(program), std::filesystem::perms::owner_all);
    ASSERT_TRUE(setStartAtLogin(true, program));

    const auto launched = corvane::testing::runProcess("/usr/bin/gio", {"gio", "launch", entry_});
    EXPECT_EQ(launched.status, 0) << launched.out << launched.err;
    // The launcher may return before the program has run, so this polls for up to 500 * 10 ms, or
    // 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(test::fsPath(ran)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(test::fsPath(ran)));
}

// The user's own entry of that name once counted as ticked, and turning the
// setting off deleted it.
TEST_F(StartAtLogin, OnlyThisProgramsEntryCountsAndOnlyItChanges) {
    const std::string program = "/usr/bin/corvane";
    const struct {
        const char* label;
        std::string text;
        // Hidden=true means Off only when Exec names this program; another program's hidden entry
        // stays Foreign.
        LoginStart state;
    } cases[] = {
        {"another program's", "[Desktop Entry]\nExec=/usr/bin/other\n", LoginStart::Foreign},
        {"another program's, hidden", "[Desktop Entry]\nExec=/usr/bin/other %u\nHidden=true\n",
         LoginStart::Foreign},
        {"in another group", "[Desktop Action x]\nExec=/usr/bin/corvane\n", LoginStart::Foreign},
        {"too large for an entry", std::string(std::size_t{65} << 10, 'x'), LoginStart::Foreign},
        {"this program's, spaced and with arguments",
         "[Desktop Entry]\nHidden=false\nExec = \"/usr/bin/corvane\" --x\n", LoginStart::On},
        {"this program's, hidden", "[Desktop Entry]\nExec=/usr/bin/corvane\nHidden=true\n",
         LoginStart::Off},
    };
    std::filesystem::create_directories(test::fsPath(config_ + "/autostart"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::writeBytes(entry_, c.text);
        EXPECT_EQ(startsAtLogin(program), c.state);
        // The refusals below apply to foreign entries only; turning on an entry of this program's
        // would succeed.
        if (c.state != LoginStart::Foreign) continue;
        EXPECT_TRUE(setStartAtLogin(false, program)) << "nothing of ours to remove";
        const auto refused = setStartAtLogin(true, program);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message,
                  entry_ + " belongs to another program and was left as it is");
        EXPECT_EQ(readFile(entry_).value(), c.text);
    }
    // Relies on the hidden entry being the last case, as its file is still in place after the
    // loop.
    ASSERT_TRUE(setStartAtLogin(true, program)) << "a hidden entry of ours is switched on";
    EXPECT_EQ(startsAtLogin(program), LoginStart::On);
}

TEST_F(StartAtLogin, TakesTheHomeConfigFolderWhenTheVariableIsNotAnAbsolutePath) {
    const std::string home = dir_.file("home");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    const std::string restore = savedHome != nullptr ? savedHome : "";
    ::setenv("HOME", home.c_str(), 1);

    // Both results are taken while HOME points at the scratch folder and checked only after it is
    // put back.
    const bool written = setStartAtLogin(true, "/usr/bin/corvane").has_value();
    const bool there = std::filesystem::exists(
        test::fsPath(home + "/.config/autostart/app.corvane.CorVane.desktop"));
    ::setenv("HOME", restore.c_str(), 1);
    EXPECT_TRUE(written);
    EXPECT_TRUE(there);
}

#endif

}  // namespace
}  // namespace corvane::util
