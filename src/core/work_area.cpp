#include "core/work_area.h"

#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#endif

#include "util/secure_bytes.h"

namespace corvane::core::argon2 {
namespace {

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

#if defined(__linux__)
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// An anonymous mapping of `bytes` (a multiple of kHugePage) starting on a
// huge page boundary, or null.
void* mapAligned(std::size_t bytes, int extraFlags) {
    void* raw = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | extraFlags, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto* const start = static_cast<char*>(raw);
    const auto addr = reinterpret_cast<std::uintptr_t>(raw);
    const std::size_t lead = roundUp(addr, kHugePage) - addr;
    if (lead > 0) munmap(start, lead);
    munmap(start + lead + bytes, kHugePage - lead);
    return start + lead;
}

// Populating holds the process's memory map lock: one huge page at a time,
// so another thread (a window's) that maps memory meanwhile waits for one
// page rather than for the whole area.
bool populate(void* p, std::size_t bytes) {
    for (std::size_t offset = 0; offset < bytes; offset += kHugePage) {
        if (madvise(static_cast<char*>(p) + offset, kHugePage, MADV_POPULATE_WRITE) != 0)
            return false;
    }
    return true;
}

void* allocate(std::size_t bytes) {
    void* p = mapAligned(bytes, 0);
    if (p == nullptr) return nullptr;
    madvise(p, bytes, MADV_HUGEPAGE);  // a hint: without it the area is merely slower
    if (populate(p, bytes)) return p;
    const bool unsupported = errno == EINVAL;
    munmap(p, bytes);
    if (!unsupported) return nullptr;  // out of memory now beats a crash halfway through
    // Kernels before 5.14: populate at map time, losing the huge pages unless
    // the system hands them out anyway.
    return mapAligned(bytes, MAP_POPULATE);
}

void deallocate(void* p, std::size_t bytes) { munmap(p, bytes); }
#else
constexpr std::size_t kHugePage = 4096;

void* allocate(std::size_t bytes) {
    void* p = ::operator new(bytes, std::align_val_t{64}, std::nothrow);
    if (p != nullptr) std::memset(p, 0, bytes);  // touch every page up front
    return p;
}

void deallocate(void* p, std::size_t) { ::operator delete(p, std::align_val_t{64}); }
#endif

}  // namespace

WorkArea::~WorkArea() { release(); }

bool WorkArea::reserve(std::size_t bytes) {
    if (bytes <= size_) return true;
    release();
    const std::size_t rounded = roundUp(bytes, kHugePage);
    data_ = allocate(rounded);
    if (data_ == nullptr) return false;
    size_ = rounded;
    return true;
}

void WorkArea::wipe(std::size_t offset, std::size_t bytes) noexcept {
    if (offset >= size_) return;
    util::wipe(static_cast<unsigned char*>(data_) + offset,
               bytes < size_ - offset ? bytes : size_ - offset);
}

void WorkArea::release() noexcept {
    if (data_ == nullptr) return;
    deallocate(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace corvane::core::argon2
