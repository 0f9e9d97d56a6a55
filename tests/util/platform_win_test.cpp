/*
 * Checks the Windows side of the utilities, in several tests against what the system itself
 * reports. Two command-line tests share one table of awkward lines: one compares the split with
 * CommandLineToArgvW, the other blanks an argument in place and splits again. Another test runs a
 * separate probe program that crashes, and the rest cover the home folder, text conversion and
 * local time.
 */
#include <windows.h>

#include <shellapi.h>
#include <userenv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
    // Goes in as the buffer's capacity in characters; a profile path that does not fit makes the
    // call fail and the test stop at the assertion.
    DWORD size = MAX_PATH;
    const bool found = GetUserProfileDirectoryW(token, profile, &size) != 0;
    // Closed before the result is asserted, because a failed ASSERT returns from the test at once
    // and would leave the handle open.
    CloseHandle(token);
    ASSERT_TRUE(found);

    EXPECT_EQ(homeDir(), toUtf8(profile));
    EXPECT_NE(GetFileAttributesW(toWide(homeDir()).value().c_str()), INVALID_FILE_ATTRIBUTES);
}

// Keeps only the decoded text and drops the begin and end positions, so that splits of different
// lines can be compared.
std::vector<std::string> texts(const std::vector<CommandLineArgument>& args) {
    std::vector<std::string> out;
    for (const CommandLineArgument& arg : args) out.push_back(arg.text);
    return out;
}

TEST(CommandLineArguments, ReachTheParserAsUtf8) {
    // In the last two arguments, the doubled backslash before a quote stands for one backslash and
    // lets the quote close, while a single backslash makes the quote literal. U+1F511 is two wide
    // units here and four bytes in the result.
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
    EXPECT_EQ(texts(args), expected);
}

// Quotes, backslashes before them and runs of them, blanks around and
// inside, quotes left open, and a quoted program name with text glued on.
const std::vector<std::wstring> kCommandLines = {
    L"",
    L"corvane",
    L"  lead\tand  trail\t ",
    L"\"C:\\Program Files\\corvane.exe\"-cli -pin 1234",
    L"\"unterminated program",
    L"p \"\" \"\"\"\" a\"\"\"b\"\"\"c \"\"\"\"\"\" \"\"\"a\"\"\" b",
    L"p \"a\"\"b\" \"a\"\"\"b\" a\"\"b \"a b\"c\" d e\"",
    L"p \\\\\\\"a \\\\\\\\\"b c\" d\\\\ a\\b\\\\c \\\\server\\share\\",
    L"p -passcode \"correct \\\"horse\\\"\" --pin=\"12 34\" -account x",
    L"p \"-passcode=unterminated secret",
    L"p \u00e9\U0001F511 \"\u65e5 \u672c\"",
};

// The program's own splitting and Windows' (here Wine's) agree.
TEST(CommandLineArguments, SplitAsCommandLineToArgvW) {
    for (const std::wstring& line : kCommandLines) {
        int argc = 0;
        // The pointer array and its strings come as one block, so a single LocalFree releases them
        // all, also when an assertion leaves the loop early.
        const std::unique_ptr<LPWSTR, decltype(&LocalFree)> argv(
            CommandLineToArgvW(line.c_str(), &argc), &LocalFree);
        ASSERT_TRUE(argv);
        std::vector<std::string> expected;
        for (int i = 0; i < argc; ++i) expected.push_back(toUtf8(argv.get()[i]));
        EXPECT_EQ(texts(commandLineArguments(line)), expected) << toUtf8(line);
    }
}

// Blanking one argument turns it into x's and splits every other as before.
TEST(CommandLineArguments, BlankingOneLeavesTheOthers) {
    for (const std::wstring& line : kCommandLines) {
        const auto before = commandLineArguments(line);
        // Starts at 1, so the program name is never blanked and a line with no further arguments
        // checks nothing.
        for (std::size_t i = 1; i < before.size(); ++i) {
            // A fresh copy for each argument, since blanking writes in place. The copy has the
            // same length and layout, so positions taken from the untouched line still fit it.
            std::wstring blanked = line;
            const std::size_t at[] = {i};
            blankArguments(blanked.data(), before, at);
            auto expected = texts(before);
            // The count comes from the span in the wide line, not from the decoded text: é
            // followed by U+1F511 spans three units and becomes xxx, though its UTF-8 text has six
            // bytes.
            expected[i] = std::string(before[i].end - before[i].begin, 'x');
            EXPECT_EQ(texts(commandLineArguments(blanked)), expected) << toUtf8(blanked);
        }
    }
}

// A crash ends the process at once with the exception's code, before Windows
// Error Reporting or a debugger set up for crashes (Wine's winedbg, which
// would write a backtrace) can read its memory.
TEST(DisableCoreDumps, ACrashEndsTheProcessAtOnce) {
    const auto crashed = corvane::testing::runProcess(CRASH_PROBE, {"corvane_crash_probe"});
    // The exception code is 0xC0000005, too large for a signed 32-bit number, so both sides are
    // compared as DWORD.
    EXPECT_EQ(static_cast<DWORD>(crashed.status), EXCEPTION_ACCESS_VIOLATION);
    EXPECT_EQ(crashed.out, "");
    EXPECT_EQ(crashed.err, "");
}

TEST(TextConversion, InvalidUtf8IsRefusedAndUnpairedSurrogatesBecomeReplacements) {
    EXPECT_FALSE(toWide("caf\xe9"));
    EXPECT_EQ(toWide("caf\xc3\xa9").value(), L"caf\u00e9");
    // Built from single units because a string literal cannot spell a lone surrogate. The expected
    // text is split after \xbd, or the b would be read as another hex digit.
    EXPECT_EQ(toUtf8(std::wstring{L'a', wchar_t(0xD800), L'b'}),
              "a\xef\xbf\xbd"
              "b");
}

// Run in New York's zone, the offset follows that zone's daylight saving time.
TEST(LocalUtcOffset, FollowsTheZonesRulesAtEachInstant) {
    const char* zone = std::getenv("CORVANE_TEST_ZONE");
    if (zone == nullptr || std::string_view(zone) != "America/New_York")
        GTEST_SKIP() << "the system's time zone is not known to the test";
    // Noon UTC in mid-January and mid-July is months away from either clock change, so the
    // expected offsets are plain: -18000 seconds in winter and -14400 in summer.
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
    // Equality after the round trip requires that a timestamp holds nothing its text form loses,
    // such as fractions of a second.
    EXPECT_EQ(*parsed, now);
    EXPECT_LT(abs(system_clock::now() - now.utcSeconds), 5s);
}

}  // namespace
}  // namespace corvane::util
