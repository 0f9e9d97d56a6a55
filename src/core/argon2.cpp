/*
 * Runs Argon2id on one of two work areas: a shared one that outlives the call while keepers exist,
 * or a fresh one made for the call. The shared area and its count of keepers are touched only with
 * their mutex held. A derivation borrows the area if it gets that mutex at once and the count is
 * above zero.
 */
#include "core/argon2.h"

#include <mutex>

#include "core/argon2_engine.h"

namespace corvane::core {
namespace {

struct KeptArea {
    std::mutex mutex;
    int keepers = 0;
    argon2::WorkArea area;
};

KeptArea& kept() {
    static KeptArea k;
    return k;
}

std::span<const unsigned char> bytesOf(std::string_view s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

}  // namespace

util::Result<util::SecureBytes> argon2id(std::string_view password, std::string_view salt,
                                         std::uint32_t passes, std::uint32_t memoryKiB,
                                         std::uint32_t lanes, std::uint32_t tagLength) {
    const argon2::Inputs in{.password = bytesOf(password),
                            .salt = bytesOf(salt),
                            .secret = {},
                            .associatedData = {},
                            .passes = passes,
                            .memoryKiB = memoryKiB,
                            .lanes = lanes,
                            .tagLength = tagLength};
    auto& k = kept();
    {
        // A derivation already using the kept area leaves this one a fresh area.
        const std::unique_lock lock(k.mutex, std::try_to_lock);
        // The return sits inside the lock's scope, so the mutex stays held for the whole
        // derivation and nobody can release or reuse the area meanwhile.
        if (lock.owns_lock() && k.keepers > 0) return argon2::argon2id(in, k.area);
    }
    argon2::WorkArea fresh;
    return argon2::argon2id(in, fresh);
}

KeepArgon2Memory::KeepArgon2Memory() {
    const std::lock_guard lock(kept().mutex);
    ++kept().keepers;
}

KeepArgon2Memory::~KeepArgon2Memory() {
    // Waits for a derivation still using the area, so the release below can't unmap memory in use.
    const std::lock_guard lock(kept().mutex);
    if (--kept().keepers == 0) kept().area.release();
}

void releaseKeptArgon2Memory() {
    auto& k = kept();
    const std::unique_lock lock(k.mutex, std::try_to_lock);
    if (lock.owns_lock()) k.area.release();
}

std::size_t keptArgon2Bytes() {
    auto& k = kept();
    // Unlike the release above, this blocks until a running derivation ends.
    const std::lock_guard lock(k.mutex);
    return k.area.size();
}

}  // namespace corvane::core
