#include "util/secure_bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace corvane::util {

void wipe(void* data, std::size_t size) {
    if (data == nullptr || size == 0) return;
#ifdef _WIN32
    SecureZeroMemory(data, size);
#else
    explicit_bzero(data, size);
#endif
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
