#include "util/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "../support/full_disk.h"
#include "../support/save_targets.h"
#include "../support/temp_dir.h"
#include "util/files_platform.h"

namespace corvane::util {
namespace {

using test::TempDir;
using test::writeBytes;

unsigned modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// While it lives, the file system seems to keep no locks.
struct LocksFail {
    LocksFail() { detail::setFileLocksFailForTests(true); }
    ~LocksFail() { detail::setFileLocksFailForTests(false); }
    LocksFail(const LocksFail&) = delete;
    LocksFail& operator=(const LocksFail&) = delete;
};

// The temporary files a save left in `dir`.
std::vector<std::string> temporaries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

TEST(WriteFileAtomic, ReplacesTheTargetWholeAndLeavesNoTempFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    writeBytes(path, "old contents, longer than the new ones");

    ASSERT_TRUE(writeFileAtomic(path, "new"));

    EXPECT_EQ(readFile(path).value(), "new");
    EXPECT_EQ(modeOf(path), 0600U);
    EXPECT_THAT(temporaries(dir.path()), ::testing::IsEmpty());
}

// Temporary names are the save's own: whatever sits under the name an
// earlier release used (a directory once made every save fail) is neither in
// the way nor written through, nor waited on.
TEST(WriteFileAtomic, WhateverHasTheOldTemporaryNameIsLeftAndNotWrittenThrough) {
    const std::function<void(const std::string& tmp, const std::string& victim)> plants[] = {
        [](const std::string& tmp, const std::string&) {
            writeBytes(tmp, "stale bytes from an interrupted write");
            ASSERT_EQ(::chmod(tmp.c_str(), 0644), 0);
        },
        [](const std::string& tmp, const std::string& victim) {
            ASSERT_EQ(::symlink(victim.c_str(), tmp.c_str()), 0);
        },
        [](const std::string& tmp, const std::string& victim) {
            ASSERT_EQ(::link(victim.c_str(), tmp.c_str()), 0);
        },
        [](const std::string& tmp, const std::string&) {
            ASSERT_EQ(::mkfifo(tmp.c_str(), 0600), 0);
        },
        [](const std::string& tmp, const std::string&) {
            std::filesystem::create_directory(tmp);
            writeBytes(tmp + "/inside", "x");
        },
    };
    for (const auto& plant : plants) {
        TempDir dir;
        const std::string path = dir.file("corvane.enc");
        const std::string victim = dir.file("victim");
        writeBytes(victim, "untouched");
        plant(path + ".tmp", victim);
        const auto before = test::snapshot(path + ".tmp");

        ASSERT_TRUE(writeFileAtomic(path, "fresh"));

        EXPECT_EQ(readFile(victim).value(), "untouched");
        EXPECT_EQ(readFile(path).value(), "fresh");
        EXPECT_EQ(modeOf(path), 0600U);
        EXPECT_EQ(test::snapshot(path + ".tmp"), before);
        EXPECT_THAT(temporaries(dir.path()), ::testing::ElementsAre("corvane.enc.tmp"));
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
    EXPECT_THAT(temporaries(dir.file("sync")), ::testing::IsEmpty());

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
        EXPECT_THAT(temporaries(dir.path()), ::testing::IsEmpty());
    }
}

// A full disk must not keep the space of a partial copy until the next save.
TEST(WriteFileAtomic, FailedWriteRemovesItsTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "old");
    std::optional<test::FullDisk> full(std::in_place, 4);
    const auto written = writeFileAtomic(path, "more than four bytes");
    const auto created = writeNewFile(dir.file("copy"), "more than four bytes");
    full.reset();

    ASSERT_FALSE(written);
    EXPECT_THAT(written.error().message, ::testing::StartsWith("write " + path + "."));
    EXPECT_EQ(readFile(path).value(), "old");
    EXPECT_THAT(temporaries(dir.path()), ::testing::IsEmpty());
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
        if (std::string_view(target.name).contains("link")) {
            EXPECT_EQ(lock.error().message,
                      dir.file("prefs.json.lock") + " is a link; refusing to lock through it");
        }
    }
}

// Beside a device or in /dev, say, nothing may be created: the target is
// checked first, and the refusal names it rather than a lock file.
TEST(LockFile, ATargetThatIsNoRegularFileIsRefusedBeforeAnythingIsCreated) {
    for (const test::Target& target : test::saveTargets("")) {
        if (target.writable) continue;
        SCOPED_TRACE(target.name);
        TempDir dir;
        target.plant(dir.file("prefs.json"));
        const auto lock = lockFile(dir.file("prefs.json"), std::chrono::milliseconds(0));
        ASSERT_FALSE(lock);
        EXPECT_THAT(lock.error().message, ::testing::HasSubstr("not a regular file"));
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(entry.path().string().ends_with(".lock")) << entry.path();
    }
}

// A lock file deleted by another program (a sync client, a cleaner) while a
// copy waits for it would let that copy and the next one hold "the" lock at
// once: the waiter takes the file that is there now instead.
TEST(LockFile, ALockFileDeletedBeforeItIsLockedIsTakenAgain) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    std::future<Result<FileLock>> waiter;
    {
        auto first = lockFile(path);
        ASSERT_TRUE(first) << first.error().message;
        waiter = std::async(std::launch::async,
                            [&path] { return lockFile(path, std::chrono::seconds(5)); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the waiter has opened it
        EXPECT_TRUE(first->intact().value());
        std::filesystem::remove(path + ".lock");
        EXPECT_FALSE(first->intact().value());
        first = std::unexpected(Error{});  // releases the deleted file
    }
    const Result<FileLock> taken = waiter.get();
    ASSERT_TRUE(taken) << taken.error().message;
    EXPECT_TRUE(taken->intact().value());
    EXPECT_FALSE(lockFile(path, std::chrono::milliseconds(0))) << "one holder at a time";
}

// Deleted while held, the lock is taken again before the rename, and the
// contents are made again under it: nothing is written under a lost lock.
TEST(WriteFileLocked, ALockLostBeforeTheRenameIsTakenAgainAndTheContentsMadeAgain) {
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    writeBytes(path, "old");
    int runs = 0;
    const auto written = writeFileLocked(path, [&]() -> Result<std::string> {
        if (++runs == 1) std::filesystem::remove(path + ".lock");
        return "run " + std::to_string(runs);
    });
    ASSERT_TRUE(written) << written.error().message;
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(readFile(path).value(), "run 2");
    EXPECT_THAT(temporaries(dir.path()), ::testing::IsEmpty());

    const auto refused = writeFileLocked(path, [] { return Result<std::string>(failure("no")); });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "no");
    EXPECT_EQ(readFile(path).value(), "run 2");
}

// Where flock fails (ENOLCK on some shares), the lock is a file that exists
// only while held; one left by a program that ended is taken over, one that
// may still be in use is not.
TEST(LockFile, WithoutFileLocksAFileCreatedWhileHeldKeepsOthersOut) {
    const LocksFail failing;
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    const std::string held = path + ".saving";
    {
        const auto first = lockFile(path);
        ASSERT_TRUE(first) << first.error().message;
        EXPECT_EQ(readFile(held).value(),
                  std::to_string(::getpid()) + " " + detail::hostName() + "\n");
        const auto second = lockFile(path, std::chrono::milliseconds(50));
        ASSERT_FALSE(second);
        EXPECT_THAT(second.error().message, ::testing::StartsWith(held + " stayed in place"));
    }
    EXPECT_FALSE(std::filesystem::exists(held)) << "removed on release";

    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(3);
    struct Case {
        const char* name;
        std::string owner;
        bool aged;
        bool takenOver;
    };
    const Case cases[] = {
        {"a process here that ended", std::to_string(ended) + " " + detail::hostName(), false,
         true},
        {"a process here that runs", std::to_string(::getppid()) + " " + detail::hostName(), false,
         false},
        {"another machine, lately", "1 elsewhere.example", false, false},
        {"another machine, long ago", "1 elsewhere.example", true, true},
        {"unreadable, long ago", "?", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(held, c.owner + "\n");
        if (c.aged) std::filesystem::last_write_time(held, old);
        const auto lock = lockFile(path, std::chrono::milliseconds(50));
        EXPECT_EQ(lock.has_value(), c.takenOver);
        std::filesystem::remove(held);
    }
}

// Removing it once spun the saving thread for good: the wait must still end.
TEST(LockFile, WithoutFileLocksAnAbandonedLockThatCannotBeRemovedEndsTheWait) {
    const LocksFail failing;
    TempDir dir;
    const std::string path = dir.file("corvane.enc");
    const std::string held = path + ".saving";
    // Not even root can unlink a folder.
    std::filesystem::create_directory(held);
    std::filesystem::last_write_time(
        held, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(3));

    const auto lock = lockFile(path, std::chrono::milliseconds(50));

    ASSERT_FALSE(lock);
    EXPECT_THAT(lock.error().message, ::testing::StartsWith(held + " stayed in place"));
    EXPECT_TRUE(std::filesystem::is_directory(held));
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
