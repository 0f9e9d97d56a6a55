#include "core/argon2.h"

#include <argon2.h>

namespace corvane::core {

std::optional<util::SecureBytes> argon2id(std::string_view password, std::string_view salt,
                                          std::uint32_t passes, std::uint32_t memoryKiB,
                                          std::uint32_t lanes, std::uint32_t tagLength) {
    util::SecureBytes tag(tagLength);
    // The reference library runs one thread per lane (threads = parallelism).
    const int rc = argon2id_hash_raw(passes, memoryKiB, lanes, password.data(), password.size(),
                                     salt.data(), salt.size(), tag.data(), tag.size());
    if (rc != ARGON2_OK) return std::nullopt;
    return tag;
}

}  // namespace corvane::core
