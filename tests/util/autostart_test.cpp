#include "util/autostart.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include "util/win_text.h"
#else
#include <cstdlib>
#include <filesystem>

#include "../cli/run_process.h"
#include "../support/temp_dir.h"
#include "util/files.h"
#endif

namespace corvane::util {
namespace {

#ifdef _WIN32

std::wstring runValue() {
    wchar_t value[1024];
    DWORD size = sizeof value;
    const LSTATUS read =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                     L"CorVane", RRF_RT_REG_SZ, nullptr, value, &size);
    return read == ERROR_SUCCESS ? std::wstring(value) : std::wstring();
}

TEST(StartAtLogin, IsTheUsersRunValueWhileOn) {
    const std::string program = "C:\\Program Files\\Cor Vane \xc3\xa9\\corvane.exe";
    ASSERT_TRUE(setStartAtLogin(true, program));
    EXPECT_TRUE(startsAtLogin());
    EXPECT_EQ(runValue(), L"\"" + toWide(program).value() + L"\"");

    ASSERT_TRUE(setStartAtLogin(false, program));
    EXPECT_FALSE(startsAtLogin());
    EXPECT_EQ(runValue(), L"");
    EXPECT_TRUE(setStartAtLogin(false, program)) << "turning off twice is no failure";
}

#else

// Points the XDG base directory at a scratch folder for one test.
class StartAtLogin : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    test::TempDir dir_;
    // Not there yet: the folders are made on the first write.
    std::string config_ = dir_.file("Zo\xc3\xab config");
    std::string entry_ = config_ + "/autostart/app.corvane.CorVane.desktop";
};

TEST_F(StartAtLogin, WritesAValidEntryThatStartsTheProgramAndRemovesExactlyIt) {
    struct Case {
        std::string program, exec;
    };
    // Quoted where the Exec rules reserve a character, then escaped as a string value.
    const Case cases[] = {
        {"/usr/bin/corvane", "Exec=/usr/bin/corvane\n"},
        {"/opt/Cor Vane/corvane", "Exec=\"/opt/Cor Vane/corvane\"\n"},
        {"/opt/100%/corvane", "Exec=\"/opt/100%%/corvane\"\n"},
        {"/opt/a$b\"c/corvane", "Exec=\"/opt/a\\\\$b\\\\\"c/corvane\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_TRUE(setStartAtLogin(true, c.program));
        EXPECT_TRUE(startsAtLogin());
        const auto text = readFile(entry_);
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(c.exec), std::string::npos) << *text;
        EXPECT_EQ(std::filesystem::status(test::fsPath(config_)).permissions(),
                  std::filesystem::perms::owner_all);

        const auto validated = corvane::testing::runProcess("/usr/bin/desktop-file-validate",
                                                            {"desktop-file-validate", entry_});
        EXPECT_EQ(validated.status, 0) << validated.out << validated.err;
        EXPECT_EQ(validated.out + validated.err, "");

        ASSERT_TRUE(setStartAtLogin(false, c.program));
        EXPECT_FALSE(startsAtLogin());
        EXPECT_TRUE(std::filesystem::is_empty(test::fsPath(config_ + "/autostart")));
    }
    EXPECT_TRUE(setStartAtLogin(false, "/usr/bin/corvane")) << "turning off twice is no failure";
}

TEST_F(StartAtLogin, TakesTheHomeConfigFolderWhenTheVariableIsNotAnAbsolutePath) {
    const std::string home = dir_.file("home");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const char* savedHome = std::getenv("HOME");
    const std::string restore = savedHome != nullptr ? savedHome : "";
    ::setenv("HOME", home.c_str(), 1);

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
