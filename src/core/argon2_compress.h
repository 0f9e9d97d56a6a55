#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace corvane::core::argon2 {

inline constexpr std::size_t kBlockWords = 128;
inline constexpr std::size_t kBlockBytes = 8 * kBlockWords;

struct alignas(64) Block {
    std::uint64_t v[kBlockWords];
};

// The block compression G of version 0x13: out = G(x, y), or out ^= G(x, y)
// when xorInto. out may be x or y.
using CompressFn = void (*)(Block& out, const Block& x, const Block& y, bool xorInto);

// Instruction sets with a compression of their own, slowest first.
enum class Isa { Portable, Ssse3, Avx2, Avx512 };

bool isaSupported(Isa isa);
CompressFn compressFor(Isa isa);
// The best variant this CPU runs.
Isa bestIsa();

void compressPortable(Block& out, const Block& x, const Block& y, bool xorInto);
#if defined(__x86_64__) || defined(__i386__)
void compressSsse3(Block& out, const Block& x, const Block& y, bool xorInto);
void compressAvx2(Block& out, const Block& x, const Block& y, bool xorInto);
void compressAvx512(Block& out, const Block& x, const Block& y, bool xorInto);
#endif

}  // namespace corvane::core::argon2
