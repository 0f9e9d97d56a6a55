#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::test {

// A UTF-8 path text as the file system library takes it (UTF-16 on Windows).
inline std::filesystem::path fsPath(std::string_view utf8) {
    return {std::u8string(utf8.begin(), utf8.end())};
}

// A fresh directory of its own under the system's temporary folder, removed
// with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = std::filesystem::temp_directory_path() /
                                   ("corvane-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                const std::u8string utf8 = candidate.u8string();
                path_.assign(utf8.begin(), utf8.end());
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary directory");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(fsPath(path_), ignored);
    }

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(std::string_view name) const {
        return path_ + "/" + std::string(name);
    }

private:
    std::string path_;
};

// Writes `bytes` to `path` as they are, replacing any file there.
inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(fsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace corvane::test
