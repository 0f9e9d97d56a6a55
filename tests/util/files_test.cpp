#include "util/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "../support/save_targets.h"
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

// Whatever sits under the temporary name loses only its name: nothing is
// written through it and nothing waits on it.
TEST(WriteFileAtomic, StaleTempFileOfAnyKindIsReplacedNotWrittenThrough) {
    const std::function<void(const std::string& tmp, const std::string& victim)> plants[] = {
        [](const std::string& tmp, const std::string& victim) {
            ASSERT_EQ(::symlink(victim.c_str(), tmp.c_str()), 0);
        },
        [](const std::string& tmp, const std::string& victim) {
            ASSERT_EQ(::link(victim.c_str(), tmp.c_str()), 0);
        },
        [](const std::string& tmp, const std::string&) {
            ASSERT_EQ(::mkfifo(tmp.c_str(), 0600), 0);
        },
    };
    for (const auto& plant : plants) {
        TempDir dir;
        const std::string path = dir.file("corvane.enc");
        const std::string victim = dir.file("victim");
        writeBytes(victim, "untouched");
        plant(path + ".tmp", victim);

        ASSERT_TRUE(writeFileAtomic(path, "fresh"));

        EXPECT_EQ(readFile(victim).value(), "untouched");
        EXPECT_EQ(readFile(path).value(), "fresh");
        EXPECT_EQ(modeOf(path), 0600U);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
}

// A file kept in a synced folder or a dotfiles repository and linked into
// place stays linked and gets the new content.
TEST(WriteFileAtomic, SymlinkedTargetKeepsItsLinkAndTheFinalTargetIsReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("sync"));
    const std::string real = dir.file("sync/prefs.json");
    writeBytes(real, "old");
    ASSERT_EQ(::symlink("sync/prefs.json", dir.file("middle").c_str()), 0);  // relative
    ASSERT_EQ(::symlink(dir.file("middle").c_str(), dir.file("prefs.json").c_str()), 0);

    ASSERT_TRUE(writeFileAtomic(dir.file("prefs.json"), "new"));

    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("prefs.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("middle")));
    EXPECT_EQ(readFile(real).value(), "new");
    EXPECT_EQ(modeOf(real), 0600U);
    EXPECT_FALSE(std::filesystem::exists(real + ".tmp"));

    // A link to a file not there yet creates the file where the link points.
    ASSERT_EQ(::symlink("sync/later.json", dir.file("dangling").c_str()), 0);
    ASSERT_TRUE(writeFileAtomic(dir.file("dangling"), "created"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("dangling")));
    EXPECT_EQ(readFile(dir.file("sync/later.json")).value(), "created");
}

// Renaming over a device node or FIFO would put a file where the system
// expects that node; only a regular file or nothing is replaced.
TEST(WriteFileAtomic, WritesOnlyARegularFileOrNothing) {
    for (const test::Target& target : test::saveTargets("old")) {
        SCOPED_TRACE(target.name);
        TempDir dir;
        const std::string path = dir.file("prefs.json");
        target.plant(path);
        const auto before = test::snapshot(path);
        const auto written = writeFileAtomic(path, "new");
        EXPECT_EQ(written.has_value(), target.writable);
        if (target.writable) {
            EXPECT_EQ(readFile(path).value(), "new");
        } else {
            EXPECT_THAT(written.error().message, ::testing::HasSubstr("not a regular file"));
            EXPECT_EQ(test::snapshot(path), before);
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
}

// A full disk must not keep the space of a partial copy until the next save.
TEST(WriteFileAtomic, FailedWriteRemovesItsTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto written = writeFileAtomic(path, "more than four bytes");
    const auto created = writeNewFile(dir.file("copy"), "more than four bytes");
    const int restored = ::setrlimit(RLIMIT_FSIZE, &saved);
    const auto handler = std::signal(SIGXFSZ, previous);
    ASSERT_EQ(restored, 0);
    ASSERT_NE(handler, SIG_ERR);

    ASSERT_FALSE(written);
    EXPECT_THAT(written.error().message, ::testing::StartsWith("write " + path + ".tmp: "));
    EXPECT_EQ(readFile(path).value(), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    ASSERT_FALSE(created);
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy")));
}

TEST(WriteNewFile, WritesWhereNothingIsAndLeavesAnythingElseAsItWas) {
    for (const test::Target& target : test::saveTargets("old")) {
        SCOPED_TRACE(target.name);
        TempDir dir;
        const std::string path = dir.file("kept");
        target.plant(path);
        const auto before = test::snapshot(path);
        const auto written = writeNewFile(path, "new");
        ASSERT_FALSE(written);
        EXPECT_TRUE(written.error().is(ErrorKind::Exists)) << written.error().message;
        EXPECT_EQ(test::snapshot(path), before);
        EXPECT_FALSE(std::filesystem::exists(dir.file("later")));
    }
    TempDir dir;
    ASSERT_TRUE(writeNewFile(dir.file("kept"), "new"));
    EXPECT_EQ(readFile(dir.file("kept")).value(), "new");
    EXPECT_EQ(modeOf(dir.file("kept")), 0600U);
}

TEST(LockFile, OneHolderAtATimeThroughTheFinalTargetsSibling) {
    TempDir dir;
    writeBytes(dir.file("real"), "data");
    ASSERT_EQ(::symlink("real", dir.file("link").c_str()), 0);
    {
        const auto held = lockFile(dir.file("link"));
        ASSERT_TRUE(held) << held.error().message;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("real.lock")));
        const auto second = lockFile(dir.file("real"), std::chrono::milliseconds(50));
        ASSERT_FALSE(second);
        EXPECT_EQ(second.error().message,
                  dir.file("real.lock") +
                      " stayed locked by another program for 0 seconds; nothing was saved");
    }
    EXPECT_TRUE(lockFile(dir.file("real"), std::chrono::milliseconds(0)));
}

TEST(LockFile, ALockFileThatIsNoRegularFileIsRefused) {
    for (const test::Target& target : test::saveTargets("")) {
        if (std::string_view(target.name) == "regular file") continue;
        SCOPED_TRACE(target.name);
        TempDir dir;
        target.plant(dir.file("prefs.json.lock"));
        const auto before = test::snapshot(dir.file("prefs.json.lock"));
        const auto lock = lockFile(dir.file("prefs.json"), std::chrono::milliseconds(0));
        ASSERT_FALSE(lock);
        EXPECT_EQ(test::snapshot(dir.file("prefs.json.lock")), before);
    }
}

// None of these may block or allocate without bound: each returns at once.
TEST(ReadFile, AnythingButARegularFileIsRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zeros = dir.file("zeros");
    ASSERT_EQ(::symlink("/dev/zero", zeros.c_str()), 0);
    for (const std::string& path : {fifo, zeros, dir.path()}) {
        const auto read = readFile(path);
        ASSERT_FALSE(read) << path;
        EXPECT_EQ(read.error().message, path + " is not a regular file");
        EXPECT_FALSE(read.error().is(ErrorKind::NotFound));
    }
}

TEST(ReadFile, SizeLimitIsCheckedBeforeReading) {
    TempDir dir;
    const std::string path = dir.file("data");
    writeBytes(path, "0123456789");
    EXPECT_EQ(readFile(path, 10).value(), "0123456789");
    const auto over = readFile(path, 9);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().message, path + " is larger than 9 bytes");

    // A sparse file claims its size without the disk space: refused unread.
    const std::string huge = dir.file("huge");
    writeBytes(huge, "");
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
    const auto hugeRead = readFile(huge);
    ASSERT_FALSE(hugeRead);
    EXPECT_EQ(hugeRead.error().message,
              huge + " is larger than " + std::to_string(kDefaultMaxReadBytes) + " bytes");
}

}  // namespace
}  // namespace corvane::util
