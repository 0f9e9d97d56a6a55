#include <windows.h>

#include <sddl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../support/temp_dir.h"
#include "util/files.h"

namespace corvane::util {
namespace {

using test::fsPath;
using test::TempDir;
using test::writeBytes;
using namespace std::string_view_literals;

std::wstring sidText(PSID sid) {
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return L"?";
    std::wstring out(text);
    LocalFree(text);
    return out;
}

// The SIDs the file's DACL grants access to, in order.
std::vector<std::wstring> grantedSids(const std::string& path) {
    DWORD size = 0;
    const std::wstring wide = fsPath(path).wstring();
    GetFileSecurityW(wide.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<unsigned char> sd(size);
    EXPECT_TRUE(GetFileSecurityW(wide.c_str(), DACL_SECURITY_INFORMATION, sd.data(), size, &size));
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* acl = nullptr;
    GetSecurityDescriptorDacl(sd.data(), &present, &acl, &defaulted);
    std::vector<std::wstring> sids;
    for (DWORD i = 0; present && acl != nullptr && i < acl->AceCount; ++i) {
        void* ace = nullptr;
        if (GetAce(acl, i, &ace) &&
            static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE)
            sids.push_back(sidText(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart));
    }
    return sids;
}

// The temporary files a save left in `dir`.
std::vector<std::string> temporaries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath(dir))) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

std::wstring currentUserSid() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    return sidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
}

TEST(WriteFileAtomic, ReplacesTheTargetWithTheNewBytesForTheUserAlone) {
    TempDir dir;
    // A non-ASCII folder: every path must reach the system as UTF-16.
    const std::string folder = dir.file("Zoë 日本");
    std::filesystem::create_directory(fsPath(folder));
    const std::string path = folder + "/prefs.json";
    writeBytes(path, "old contents, longer than the new ones");

    ASSERT_TRUE(writeFileAtomic(path, "new\r\n\0bytes"sv));

    EXPECT_EQ(readFile(path).value(), "new\r\n\0bytes"sv);
    EXPECT_TRUE(
        std::filesystem::exists(fsPath(dir.path()) / L"Zo\u00eb \u65e5\u672c" / L"prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(fsPath(path + ".tmp")));
    // Windows shows the user alone. Wine keeps access as Unix modes and shows
    // SYSTEM too, but Everyone too for any file that others may read.
    const auto sids = grantedSids(path);
    EXPECT_THAT(sids, testing::Contains(currentUserSid()));
    EXPECT_THAT(sids, testing::Each(testing::AnyOf(currentUserSid(), L"S-1-5-18")));
}

// Temporary names are the save's own: a file or a folder under the name an
// earlier release used is neither in the way nor touched.
TEST(WriteFileAtomic, WhateverHasTheOldTemporaryNameIsLeft) {
    for (const bool folder : {false, true}) {
        TempDir dir;
        const std::string path = dir.file("corvane.enc");
        writeBytes(path, "old store");
        if (folder) {
            std::filesystem::create_directory(fsPath(path + ".tmp"));
            writeBytes(path + ".tmp/inside", "x");
        } else {
            writeBytes(path + ".tmp", "stale bytes from an interrupted write");
        }

        ASSERT_TRUE(writeFileAtomic(path, "fresh"));

        EXPECT_EQ(readFile(path).value(), "fresh");
        EXPECT_EQ(std::filesystem::is_directory(fsPath(path + ".tmp")), folder);
        EXPECT_THAT(temporaries(dir.path()), testing::ElementsAre("corvane.enc.tmp"));
    }
}

// A program that holds the file open without sharing it blocks the replace:
// the save waits for it briefly, then says why it failed.
TEST(WriteFileAtomic, WaitsForAProgramHoldingTheFileThenGivesUp) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "old store");
    const std::wstring wide = fsPath(path).wstring();
    const auto hold = [&] {
        return CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    };

    HANDLE held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held] {
        Sleep(300);
        CloseHandle(held);
    });
    EXPECT_TRUE(writeFileAtomic(path, "new store"));
    release.join();
    EXPECT_EQ(readFile(path).value(), "new store");

    held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto refused = writeFileAtomic(path, "newer store");
    CloseHandle(held);
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message,
                ::testing::HasSubstr("another program keeps the file open"));
    EXPECT_EQ(readFile(path).value(), "new store");
    EXPECT_THAT(temporaries(dir.path()), testing::IsEmpty()) << "a failed replace keeps no copy";
}

// Reading waits for the same programs, another copy of CorVane replacing
// the file among them.
TEST(ReadFile, WaitsForAProgramHoldingTheFile) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "store");
    HANDLE held = CreateFileW(fsPath(path).wstring().c_str(), GENERIC_READ | DELETE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held] {
        Sleep(300);
        CloseHandle(held);
    });
    const auto read = readFile(path);
    release.join();
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, "store");
}

// A read-only file denies access as a held one does, but for good: the save
// fails at once and says why.
TEST(WriteFileAtomic, AReadOnlyTargetIsRefusedAtOnce) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "old store");
    const std::wstring wide = fsPath(path).wstring();
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));

    const auto started = std::chrono::steady_clock::now();
    const auto written = writeFileAtomic(path, "new store");
    const auto took = std::chrono::steady_clock::now() - started;
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go

    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message,
              path + " is read-only (its Read-only attribute is set); nothing was written");
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_EQ(readFile(path).value(), "old store");
    EXPECT_THAT(temporaries(dir.path()), testing::IsEmpty());
}

TEST(WriteFileAtomic, ADirectoryAtTheTargetIsRefusedAndLeft) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    std::filesystem::create_directory(fsPath(path));
    const auto written = writeFileAtomic(path, "new");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, path + " is not a regular file; nothing was written");
    EXPECT_TRUE(std::filesystem::is_directory(fsPath(path)));
}

TEST(WriteNewFile, WritesWhereNothingIsAndLeavesAnExistingFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json.bad");
    ASSERT_TRUE(writeNewFile(path, "kept"));
    const auto again = writeNewFile(path, "other");
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.error().is(ErrorKind::Exists));
    EXPECT_EQ(readFile(path).value(), "kept");
}

TEST(LockFile, OneHolderAtATime) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    {
        const auto held = lockFile(path);
        ASSERT_TRUE(held) << held.error().message;
        const auto second = lockFile(path, std::chrono::milliseconds(50));
        ASSERT_FALSE(second);
        EXPECT_THAT(second.error().message, testing::HasSubstr("stayed locked"));
    }
    EXPECT_TRUE(lockFile(path, std::chrono::milliseconds(0)));
    std::filesystem::create_directory(fsPath(dir.file("prefs.json.lock")));
    EXPECT_FALSE(lockFile(dir.file("prefs.json"), std::chrono::milliseconds(0)));
}

// Wine can neither make a reparse point nor mark a Unix link to a file as one,
// but it shows a Unix link to a folder as one: the build makes that link in
// the folder named by CORVANE_HOST_LINKS. On Windows the test makes its own.
TEST(WriteFileAtomic, ReparsePointAtTheOldTempPathIsNotFollowed) {
    TempDir own;
    std::string dir = own.path();
    if (const char* host = std::getenv("CORVANE_HOST_LINKS")) {
        dir = host;
    } else {
        std::filesystem::create_directory(fsPath(dir + "/elsewhere"));
        writeBytes(dir + "/corvane.enc", "old store");
        CreateSymbolicLinkW(
            fsPath(dir + "/corvane.enc.tmp").wstring().c_str(),
            fsPath(dir + "/elsewhere").wstring().c_str(),
            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    }
    const std::string path = dir + "/corvane.enc";
    const DWORD attributes = GetFileAttributesW(fsPath(path + ".tmp").wstring().c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "no link could be made (it needs developer mode or a privilege)";

    const auto written = writeFileAtomic(path, "new store");

    ASSERT_TRUE(written) << written.error().message;
    EXPECT_EQ(readFile(path).value(), "new store");
    EXPECT_TRUE(std::filesystem::is_empty(fsPath(dir + "/elsewhere")));
}

}  // namespace
}  // namespace corvane::util
