/*
 * Holds the portable form of Argon2's block compression and picks the variant for a CPU. The
 * portable form XORs the two inputs, permutes the result by rows and then by columns, and XORs in
 * the value from before the permutation. bestIsa asks isaSupported from the fastest set down, and
 * compressFor maps the answer to a function.
 */
#include "core/argon2_compress.h"

#include <bit>

namespace corvane::core::argon2 {
namespace {

// Only the low 32 bits of each operand are multiplied; the sum wraps modulo 2^64. For a = 3 and b
// = 5 it gives 3 + 5 + 2 * 15 = 38.
std::uint64_t blaMka(std::uint64_t a, std::uint64_t b) {
    return a + b + 2 * (a & 0xffffffffULL) * (b & 0xffffffffULL);
}

void mix(std::uint64_t& a, std::uint64_t& b, std::uint64_t& c, std::uint64_t& d) {
    a = blaMka(a, b);
    d = std::rotr(d ^ a, 32);
    c = blaMka(c, d);
    b = std::rotr(b ^ c, 24);
    a = blaMka(a, b);
    d = std::rotr(d ^ a, 16);
    c = blaMka(c, d);
    b = std::rotr(b ^ c, 63);
}

// The permutation P on sixteen words, each reached through a stride so the
// same code serves rows and columns.
void permute(std::uint64_t* w, const std::size_t (&at)[16]) {
    auto v = [&](int i) -> std::uint64_t& { return w[at[i]]; };
    mix(v(0), v(4), v(8), v(12));
    mix(v(1), v(5), v(9), v(13));
    mix(v(2), v(6), v(10), v(14));
    mix(v(3), v(7), v(11), v(15));
    // The first four calls mix the columns of a 4 by 4 square of words, these four its diagonals,
    // so they must come second.
    mix(v(0), v(5), v(10), v(15));
    mix(v(1), v(6), v(11), v(12));
    mix(v(2), v(7), v(8), v(13));
    mix(v(3), v(4), v(9), v(14));
}

}  // namespace

void compressPortable(Block& out, const Block& x, const Block& y, bool xorInto) {
    Block r;
    Block q;
    for (std::size_t i = 0; i < kBlockWords; ++i) q.v[i] = r.v[i] = x.v[i] ^ y.v[i];
    for (std::size_t row = 0; row < 8; ++row) {
        std::size_t at[16];
        for (std::size_t k = 0; k < 16; ++k) at[k] = 16 * row + k;
        permute(q.v, at);
    }
    for (std::size_t col = 0; col < 8; ++col) {
        std::size_t at[16];
        // A column is two words wide: col 1 takes words 2, 3, 18, 19 and so on up to 114, 115.
        for (std::size_t k = 0; k < 16; ++k) at[k] = 2 * col + 16 * (k / 2) + k % 2;
        permute(q.v, at);
    }
    // out is first touched here, after x and y were read in full, which is why it may be either of
    // them.
    if (xorInto) {
        for (std::size_t i = 0; i < kBlockWords; ++i) out.v[i] ^= q.v[i] ^ r.v[i];
    } else {
        for (std::size_t i = 0; i < kBlockWords; ++i) out.v[i] = q.v[i] ^ r.v[i];
    }
}

bool isaSupported(Isa isa) {
#if defined(__x86_64__) || defined(__i386__)
    switch (isa) {
        case Isa::Portable: return true;
        case Isa::Ssse3: return __builtin_cpu_supports("ssse3");
        case Isa::Avx2: return __builtin_cpu_supports("avx2");
        case Isa::Avx512: return __builtin_cpu_supports("avx512f");
    }
    return false;
#else
    return isa == Isa::Portable;
#endif
}

// Makes no check of the CPU: calling a variant that isaSupported denies can stop the program on an
// illegal instruction.
CompressFn compressFor(Isa isa) {
#if defined(__x86_64__) || defined(__i386__)
    switch (isa) {
        case Isa::Portable: break;
        case Isa::Ssse3: return compressSsse3;
        case Isa::Avx2: return compressAvx2;
        case Isa::Avx512: return compressAvx512;
    }
#else
    (void)isa;
#endif
    return compressPortable;
}

Isa bestIsa() {
    for (const Isa isa : {Isa::Avx512, Isa::Avx2, Isa::Ssse3}) {
        if (isaSupported(isa)) return isa;
    }
    return Isa::Portable;
}

}  // namespace corvane::core::argon2
