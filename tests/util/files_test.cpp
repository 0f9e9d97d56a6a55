#include "util/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../support/temp_dir.h"

namespace corvane::util {
namespace {

using test::TempDir;
using test::writeBytes;

unsigned modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(WriteFileAtomic, ReplacesTheTargetWholeAndLeavesNoTempFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    writeBytes(path, "old contents, longer than the new ones");

    ASSERT_TRUE(writeFileAtomic(path, "new"));

    EXPECT_EQ(readFile(path).value(), "new");
    EXPECT_EQ(modeOf(path), 0600U);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(WriteFileAtomic, StaleTempFileReadableByOthersEndsOwnerOnly) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path + ".tmp", "stale bytes from an interrupted write");
    ASSERT_EQ(::chmod((path + ".tmp").c_str(), 0644), 0);

    ASSERT_TRUE(writeFileAtomic(path, "fresh"));

    EXPECT_EQ(readFile(path).value(), "fresh");
    EXPECT_EQ(modeOf(path), 0600U);
}

TEST(WriteFileAtomic, RefusesToWriteThroughASymlinkNamedLikeTheTempFile) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    const std::string victim = dir.file("victim");
    writeBytes(victim, "untouched");
    ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp").c_str()), 0);

    EXPECT_FALSE(writeFileAtomic(path, "redirected?"));

    EXPECT_EQ(readFile(victim).value(), "untouched");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace corvane::util
