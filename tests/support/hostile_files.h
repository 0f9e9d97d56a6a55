#pragma once

// POSIX only: the things a hostile or broken setup can leave where the program
// expects one of its files.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace corvane::test {

using Plant = std::function<void(const std::string& path)>;

// A FIFO that would block a read, a link to an endless device, and a sparse
// file one byte over `limit`.
inline std::vector<Plant> hostileFiles(std::size_t limit) {
    return {
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
        [limit](const std::string& path) {
            writeBytes(path, "");
            std::filesystem::resize_file(path, limit + 1);
        },
    };
}

}  // namespace corvane::test
