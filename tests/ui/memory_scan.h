#pragma once

// Looks for a secret anywhere in this process's writable memory: the heap,
// the stacks, every private mapping. Linux only.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "util/secure_bytes.h"

namespace corvane::ui {

// How many times `ascii` stands in writable memory as UTF-16, the form a Qt
// string holds it in. Memory is read through /proc/self/mem, which refuses
// what is not there instead of faulting; the mappings of a sanitizer's
// shadow, terabytes of them, are left out by their size. The copy read in is
// wiped before the next one, so it is never counted itself.
inline int utf16CopiesInMemory(std::string_view ascii) {
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    constexpr std::size_t kLargest = std::size_t{1} << 32;
    const std::size_t width = ascii.size() * 2;
    const auto matchesAt = [&](const unsigned char* p) {
        for (std::size_t i = 0; i < ascii.size(); ++i) {
            if (p[2 * i] != static_cast<unsigned char>(ascii[i]) || p[2 * i + 1] != 0) return false;
        }
        return true;
    };

    std::vector<std::pair<std::size_t, std::size_t>> regions;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string perms;
        fields >> range >> perms;
        const std::size_t dash = range.find('-');
        const std::size_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::size_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (perms.starts_with("rw") && end - begin <= kLargest) regions.emplace_back(begin, end);
    }

    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    std::vector<unsigned char> buffer(kChunk + width);
    int found = 0;
    for (const auto& [begin, end] : regions) {
        for (std::size_t at = begin; at < end; at += kChunk) {
            // Overlapping by one match, so none is split between two reads.
            const std::size_t want = std::min(kChunk + width, end - at);
            const ssize_t n = ::pread(mem, buffer.data(), want, static_cast<off_t>(at));
            for (ssize_t i = 0; i + static_cast<ssize_t>(width) <= n; i += 2) {
                // Counted where it starts within this chunk only.
                if (static_cast<std::size_t>(i) < kChunk && matchesAt(buffer.data() + i)) ++found;
            }
            util::wipe(buffer.data(), buffer.size());
        }
    }
    ::close(mem);
    return found;
}

}  // namespace corvane::ui
