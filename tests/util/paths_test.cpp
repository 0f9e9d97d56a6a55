/*
 * Runs joinPath over a table of folder, name and expected path, with one table compiled on Windows
 * and another elsewhere, so a build checks only its own platform's rules.
 */
#include "util/paths.h"

#include <gtest/gtest.h>

namespace corvane::util {
namespace {

TEST(JoinPath, NormalisesLikeACleanPath) {
    struct Case {
        std::string dir, name, joined;
    };
    // In the Windows row C:\..\Users\.\y\.. the first .. has nothing above the root and drops out,
    // the . vanishes and y cancels with the last .., which leaves C:\Users. A relative folder
    // keeps a .. it cannot cancel: rel/../.. leaves one.
    const std::vector<Case> cases{
#ifdef _WIN32
        {"", "corvane.enc", "corvane.enc"},
        {"C:\\Users\\x", ".corvane.json", "C:\\Users\\x\\.corvane.json"},
        {"C:/Users/x/", "corvane.enc", "C:\\Users\\x\\corvane.enc"},
        {"C:\\..\\Users\\.\\y\\..", "corvane.enc", "C:\\Users\\corvane.enc"},
        {"C:", "corvane.enc", "C:\\corvane.enc"},
        {"\\\\server\\share\\", "corvane.enc", "\\\\server\\share\\corvane.enc"},
        {"\\x", "corvane.enc", "\\x\\corvane.enc"},
        {"rel/../..", "corvane.enc", "..\\corvane.enc"},
        {".", "corvane.enc", "corvane.enc"},
#else
        {"", "corvane.enc", "corvane.enc"},
        {"/home/u", "corvane.enc", "/home/u/corvane.enc"},
        {"/home/u/", "corvane.enc", "/home/u/corvane.enc"},
        {"//home//u/./x/..", "corvane.enc", "/home/u/corvane.enc"},
        {"/..", "corvane.enc", "/corvane.enc"},
        {"rel/../..", "corvane.enc", "../corvane.enc"},
        {".", "corvane.enc", "corvane.enc"},
        {"a\\b", "c", "a\\b/c"},  // a backslash is part of a POSIX name
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinPath(c.dir, c.name), c.joined) << c.dir;
    }
}

}  // namespace
}  // namespace corvane::util
