/*
 * Hands out zeroed byte storage for secrets and takes it back once it has been overwritten. A
 * SecureBytes gets its pointer from one process-wide SecretPages, which serves small sizes from
 * free lists and maps whole pages for larger ones. clear() wipes first and then releases with the
 * size of the allocation, from which the size class is worked out again, so that size must stay
 * with the pointer. A mutex guards the free lists; a SecureBytes itself has no lock.
 */
#include "util/secure_bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace corvane::util {
namespace {

std::size_t pageSize() {
#ifdef _WIN32
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
#endif
}

// Whole pages straight from the system, kept out of swap and core dumps as
// far as it allows: the limit of locked memory is small for normal users, and
// a refusal leaves the pages merely unlocked.
unsigned char* mapPages(std::size_t bytes) {
#ifdef _WIN32
    void* p = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (p == nullptr) throw std::bad_alloc();
    VirtualLock(p, bytes);
#else
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_DONTDUMP
    ::madvise(p, bytes, MADV_DONTDUMP);
#endif
    ::mlock(p, bytes);
#endif
    return static_cast<unsigned char*>(p);
}

void unmapPages(unsigned char* p, std::size_t bytes) {
#ifdef _WIN32
    VirtualUnlock(p, bytes);
    // MEM_RELEASE requires a size of 0 and the address VirtualAlloc returned; it gives up the
    // whole mapping.
    VirtualFree(p, 0, MEM_RELEASE);
#else
    ::munlock(p, bytes);
    ::munmap(p, bytes);
#endif
}

// Buffers up to the largest slot share pages, one size of slot per page;
// their pages stay mapped for reuse. A larger buffer maps pages of its own.
class SecretPages {
public:
    unsigned char* allocate(std::size_t size) {
        const std::size_t cls = sizeClass(size);
        if (cls == kClasses) {
            unsigned char* p = mapPages(roundUp(size));
            // With 4096-byte pages, 5000 bytes map 8192, and the 3192 past the end trap under
            // AddressSanitizer.
            ASAN_POISON_MEMORY_REGION(p + size, roundUp(size) - size);
            return p;
        }
        const std::scoped_lock lock(mutex_);
        std::vector<unsigned char*>& free = free_[cls];
        if (free.empty()) {
            const std::size_t slot = kSmallest << cls;
            unsigned char* page = mapPages(page_);
            // Slots go in from the last to the first, so back() hands out the lowest address
            // first.
            for (std::size_t at = page_; at >= slot; at -= slot) free.push_back(page + at - slot);
            ASAN_POISON_MEMORY_REGION(page, page_);
        }
        unsigned char* p = free.back();
        free.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(p, size);
        return p;
    }

    // Takes back a buffer that is already wiped.
    void release(unsigned char* p, std::size_t size) {
        const std::size_t cls = sizeClass(size);
        if (cls == kClasses) {
            ASAN_UNPOISON_MEMORY_REGION(p, roundUp(size));
            unmapPages(p, roundUp(size));
            return;
        }
        // Poisoned before it is listed: afterwards another thread may already own the slot.
        ASAN_POISON_MEMORY_REGION(p, kSmallest << cls);
        const std::scoped_lock lock(mutex_);
        free_[cls].push_back(p);
    }

private:
    static constexpr std::size_t kSmallest = 16;
    static constexpr std::size_t kClasses = 8;  // slots of 16 to 2048 bytes

    static std::size_t sizeClass(std::size_t size) {
        if (size > (kSmallest << (kClasses - 1))) return kClasses;
        // For example 33 bytes round up to 64, and 64 / 16 = 4 has two trailing zero bits: class
        // 2, whose slot is 16 << 2 = 64.
        const std::size_t slot = std::bit_ceil(std::max(size, kSmallest));
        return static_cast<std::size_t>(std::countr_zero(slot / kSmallest));
    }
    [[nodiscard]] std::size_t roundUp(std::size_t size) const {
        return (size + page_ - 1) / page_ * page_;
    }

    // At least 16 << 8 = 4096 bytes, so that a page holds two or more of the largest slots.
    std::size_t page_ = std::max(pageSize(), kSmallest << kClasses);
    std::mutex mutex_;
    std::array<std::vector<unsigned char*>, kClasses> free_;
};

SecretPages& secretPages() {
    // Never destroyed: secrets in static storage are released after it would be.
    static auto* pages = new SecretPages;
    return *pages;
}

}  // namespace

void wipe(void* data, std::size_t size) {
    // An empty SecureBytes comes here with a null pointer when it is cleared or destroyed.
    if (data == nullptr || size == 0) return;
#ifdef _WIN32
    SecureZeroMemory(data, size);
#else
    explicit_bzero(data, size);
#endif
}

void wipe(std::string& s) {
    // Must come before clear(), which sets the size to 0 and would leave nothing to overwrite.
    wipe(s.data(), s.size());
    s.clear();
}

SecureBytes::SecureBytes(std::size_t size)
    : data_(size ? secretPages().allocate(size) : nullptr), size_(size) {
    if (size_ > 0) std::memset(data_, 0, size_);
}

SecureBytes::SecureBytes(std::string_view bytes) : SecureBytes(bytes.size()) {
    if (size_ > 0) std::memcpy(data_, bytes.data(), size_);
}

// The source is left empty, so its destructor releases nothing.
SecureBytes::SecureBytes(SecureBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SecureBytes& SecureBytes::operator=(SecureBytes&& other) noexcept {
    if (this != &other) {
        // The old secret is wiped and its storage returned before the pointer to it is
        // overwritten.
        clear();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SecureBytes::~SecureBytes() { clear(); }

void SecureBytes::wipe() noexcept { util::wipe(data_, size_); }

void SecureBytes::clear() noexcept {
    wipe();
    if (data_ != nullptr) secretPages().release(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

bool SecureBytes::isZero() const noexcept {
    // An empty buffer counts as zero.
    return std::all_of(data_, data_ + size_, [](unsigned char b) { return b == 0; });
}

}  // namespace corvane::util
