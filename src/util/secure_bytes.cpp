#include "util/secure_bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace corvane::util {

void wipe(void* data, std::size_t size) {
    if (data == nullptr || size == 0) return;
    std::memset(data, 0, size);
    // The asm claims to read the memory, so the stores above cannot be dropped
    // as dead; memset itself stays as fast as the library makes it.
    __asm__ __volatile__("" : : "r"(data) : "memory");
}

void wipe(std::string& s) {
    wipe(s.data(), s.size());
    s.clear();
}

SecureBytes::SecureBytes(std::size_t size)
    : data_(size ? std::make_unique<unsigned char[]>(size) : nullptr), size_(size) {}

SecureBytes::SecureBytes(std::string_view bytes) : SecureBytes(bytes.size()) {
    if (size_ > 0) std::memcpy(data_.get(), bytes.data(), size_);
}

SecureBytes::SecureBytes(SecureBytes&& other) noexcept
    : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}

SecureBytes& SecureBytes::operator=(SecureBytes&& other) noexcept {
    if (this != &other) {
        clear();
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SecureBytes::~SecureBytes() { clear(); }

void SecureBytes::wipe() noexcept { util::wipe(data_.get(), size_); }

void SecureBytes::clear() noexcept {
    wipe();
    data_.reset();
    size_ = 0;
}

bool SecureBytes::isZero() const noexcept {
    return std::all_of(data_.get(), data_.get() + size_, [](unsigned char b) { return b == 0; });
}

}  // namespace corvane::util
