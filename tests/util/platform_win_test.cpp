#include <windows.h>

#include <userenv.h>

#include <gtest/gtest.h>

#include "../cli/run_process.h"
#include "store/timestamp.h"
#include "util/local_time.h"
#include "util/paths.h"
#include "util/win_text.h"

namespace corvane::util {
namespace {

using namespace std::chrono;

TEST(HomeDir, IsTheUserProfileFolderInUtf8) {
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    wchar_t profile[MAX_PATH];
    DWORD size = MAX_PATH;
    const bool found = GetUserProfileDirectoryW(token, profile, &size) != 0;
    CloseHandle(token);
    ASSERT_TRUE(found);

    EXPECT_EQ(homeDir(), toUtf8(profile));
    EXPECT_NE(GetFileAttributesW(toWide(homeDir()).value().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(CommandLineArguments, ReachTheParserAsUtf8) {
    const auto args = commandLineArguments(
        L"\"C:\\Program Files\\CorVane\\corvane.exe\" -cli -account caf\u00e9 "
        L"\"-passcode=\u65e5\u672c \u0436\" -pin \U0001F511 \"C:\\a b\\\\\" x\\\"y");
    const std::vector<std::string> expected = {"C:\\Program Files\\CorVane\\corvane.exe",
                                               "-cli",
                                               "-account",
                                               "caf\xc3\xa9",
                                               "-passcode=\xe6\x97\xa5\xe6\x9c\xac \xd0\xb6",
                                               "-pin",
                                               "\xf0\x9f\x94\x91",
                                               "C:\\a b\\",
                                               "x\"y"};
    EXPECT_EQ(args, expected);
}

// A crash ends the process at once with the exception's code, before Windows
// Error Reporting or a debugger set up for crashes (Wine's winedbg, which
// would write a backtrace) can read its memory.
TEST(DisableCoreDumps, ACrashEndsTheProcessAtOnce) {
    const auto crashed = corvane::testing::runProcess(CRASH_PROBE, {"corvane_crash_probe"});
    EXPECT_EQ(static_cast<DWORD>(crashed.status), EXCEPTION_ACCESS_VIOLATION);
    EXPECT_EQ(crashed.out, "");
    EXPECT_EQ(crashed.err, "");
}

TEST(TextConversion, InvalidUtf8IsRefusedAndUnpairedSurrogatesBecomeReplacements) {
    EXPECT_FALSE(toWide("caf\xe9"));
    EXPECT_EQ(toWide("caf\xc3\xa9").value(), L"caf\u00e9");
    EXPECT_EQ(toUtf8(std::wstring{L'a', wchar_t(0xD800), L'b'}),
              "a\xef\xbf\xbd"
              "b");
}

// Run in New York's zone, the offset follows that zone's daylight saving time.
TEST(LocalUtcOffset, FollowsTheZonesRulesAtEachInstant) {
    const char* zone = std::getenv("CORVANE_TEST_ZONE");
    if (zone == nullptr || std::string_view(zone) != "America/New_York")
        GTEST_SKIP() << "the system's time zone is not known to the test";
    const sys_seconds winter = sys_days{2024y / 1 / 15} + 12h;
    const sys_seconds summer = sys_days{2024y / 7 / 15} + 12h;
    EXPECT_EQ(localUtcOffset(winter), -5 * 3600);
    EXPECT_EQ(localUtcOffset(summer), -4 * 3600);
}

TEST(LocalUtcOffset, RoundTripsAStoredTimestamp) {
    const store::Timestamp now = store::Timestamp::now();
    EXPECT_EQ(now.offsetSeconds, localUtcOffset(now.utcSeconds));
    EXPECT_EQ(now.offsetSeconds % 60, 0);
    const auto parsed = store::Timestamp::parse(now.format());
    ASSERT_TRUE(parsed) << now.format();
    EXPECT_EQ(*parsed, now);
    EXPECT_LT(abs(system_clock::now() - now.utcSeconds), 5s);
}

}  // namespace
}  // namespace corvane::util
