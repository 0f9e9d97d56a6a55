/*
 * Checks which failures readFile reports as NotFound, a kind that must stay distinct from a path
 * that exists but cannot be read.
 */
#include "util/files.h"

#include <gtest/gtest.h>

#include "../support/temp_dir.h"

namespace corvane::util {
namespace {

using test::TempDir;

TEST(ReadFile, MissingFileOrDirectoryIsNotFoundButOtherFailuresAreNot) {
    TempDir dir;
    // The second path also lacks its parent folders, which Windows reports with a different error
    // code than a missing file.
    for (const std::string& missing : {dir.file("absent"), dir.file("absent/dir/file")}) {
        const auto read = readFile(missing);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().is(ErrorKind::NotFound)) << read.error().message;
    }
    const auto directory = readFile(dir.path());
    ASSERT_FALSE(directory);
    EXPECT_FALSE(directory.error().is(ErrorKind::NotFound)) << directory.error().message;
}

}  // namespace
}  // namespace corvane::util
