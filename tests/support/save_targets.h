#pragma once

// POSIX only: what may sit where a save writes, and whether the save may
// write there.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "util/files.h"

namespace corvane::test {

struct Target {
    const char* name;
    std::function<void(const std::string& path)> plant;
    bool writable;
};

inline std::string sibling(const std::string& path, const char* name) {
    return std::filesystem::path(path).parent_path().string() + "/" + name;
}

// As root the device is a node of its own beside the target: a save that
// wrongly renamed over it must not replace the machine's. Others may not
// make nodes, nor rename over /dev/null.
// A regular file holds `old`.
inline std::vector<Target> saveTargets(const std::string& old) {
    return {
        {"regular file", [old](const std::string& path) { writeBytes(path, old); }, true},
        {"link to a regular file",
         [old](const std::string& path) {
             writeBytes(sibling(path, "real"), old);
             ASSERT_EQ(::symlink("real", path.c_str()), 0);
         },
         true},
        {"dangling link",
         [](const std::string& path) { ASSERT_EQ(::symlink("later", path.c_str()), 0); }, true},
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         false},
        {"link to a device",
         [](const std::string& path) {
             std::string node = sibling(path, "null");
             if (::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
                 ASSERT_NE(::geteuid(), 0U);
                 node = "/dev/null";
             }
             ASSERT_EQ(::symlink(node.c_str(), path.c_str()), 0);
         },
         false},
        {"directory", [](const std::string& path) { std::filesystem::create_directory(path); },
         false},
        {"socket",
         [](const std::string& path) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(path.size(), sizeof address.sun_path);
             std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         false},
    };
}

// What a path is, where it links to and what it holds: equal before and
// after means the path was left as it was.
inline std::tuple<unsigned, std::string, std::string> snapshot(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    link.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::string content = S_ISREG(st.st_mode) ? util::readFile(path).value() : "";
    return {st.st_mode & S_IFMT, link, content};
}

}  // namespace corvane::test
