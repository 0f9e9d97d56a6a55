#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace corvane::util {

// Overwrites the bytes with zeros in a way the optimiser keeps.
void wipe(void* data, std::size_t size);
void wipe(std::string& s);

// An owning byte buffer for secrets (keys, passcodes, PINs). It never
// reallocates behind the caller's back, so no stale copy is left unwiped,
// and it zeroes its bytes on clear(), on reassignment and on destruction.
// Its bytes sit on pages kept out of swap and out of core dumps where the
// system allows it; small buffers share a few such pages.
class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(std::size_t size);
    explicit SecureBytes(std::string_view bytes);
    SecureBytes(const SecureBytes&) = delete;
    SecureBytes& operator=(const SecureBytes&) = delete;
    SecureBytes(SecureBytes&& other) noexcept;
    SecureBytes& operator=(SecureBytes&& other) noexcept;
    ~SecureBytes();

    // Zeroes every byte and keeps the size, so callers can check the wipe.
    void wipe() noexcept;
    // Zeroes every byte and releases the storage.
    void clear() noexcept;

    [[nodiscard]] unsigned char* data() noexcept { return data_; }
    [[nodiscard]] const unsigned char* data() const noexcept { return data_; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] std::span<const unsigned char> bytes() const noexcept { return {data(), size_}; }
    [[nodiscard]] std::string_view view() const noexcept {
        return {reinterpret_cast<const char*>(data_), size_};
    }
    [[nodiscard]] bool isZero() const noexcept;

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace corvane::util
