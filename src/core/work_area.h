#pragma once

#include <cstddef>

namespace corvane::core::argon2 {

// The memory an Argon2 derivation fills: one aligned, populated region,
// backed by huge pages where the system offers them, so a derivation does
// not pay a page fault every 4 KiB. Its user wipes what a derivation wrote
// right after it; release only returns the memory.
class WorkArea {
public:
    WorkArea() = default;
    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // Makes at least `bytes` usable, keeping the current region when it is
    // big enough. False when the system refuses the memory.
    [[nodiscard]] bool reserve(std::size_t bytes);
    // Zeroes `bytes` from `offset` on.
    void wipe(std::size_t offset, std::size_t bytes) noexcept;
    // Returns the memory to the system.
    void release() noexcept;

    [[nodiscard]] void* data() const noexcept { return data_; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace corvane::core::argon2
