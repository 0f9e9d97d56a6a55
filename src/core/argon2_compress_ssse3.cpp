/*
 * Computes the same block compression as the portable form with 128-bit registers, two words in
 * each. compressSsse3 XORs the inputs into 64 registers, hands permute eight of them at a time,
 * first by row and then by column, and XORs the result with the values from before. permute works
 * through pointers, so one routine serves both layouts and writes its results back in place.
 */
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <utility>

#include "core/argon2_compress.h"

// Enables SSSE3 for the marked functions alone, so the build needs no global flag; callers must
// check the CPU first.
#define CORVANE_TARGET __attribute__((target("ssse3"), always_inline)) inline

namespace corvane::core::argon2 {
namespace {

using V = __m128i;

CORVANE_TARGET V blaMka(V a, V b) {
    // Multiplies the low 32 bits of each 64-bit lane and ignores the high ones, so no masking is
    // needed. Adding m twice below doubles the product.
    const V m = _mm_mul_epu32(a, b);
    return _mm_add_epi64(_mm_add_epi64(a, b), _mm_add_epi64(m, m));
}

CORVANE_TARGET V rotr32(V x) { return _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)); }
// A rotation by whole bytes is a byte shuffle: turning right by 24 bits puts source byte 3 at
// position 0.
CORVANE_TARGET V rotr24(V x) {
    return _mm_shuffle_epi8(x, _mm_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10));
}
CORVANE_TARGET V rotr16(V x) {
    return _mm_shuffle_epi8(x, _mm_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9));
}
// Right by 63 is left by 1: x + x shifts left, and x >> 63 brings the top bit back at the bottom.
CORVANE_TARGET V rotr63(V x) { return _mm_xor_si128(_mm_srli_epi64(x, 63), _mm_add_epi64(x, x)); }

CORVANE_TARGET void mix(V& a, V& b, V& c, V& d) {
    a = blaMka(a, b);
    d = rotr32(_mm_xor_si128(d, a));
    c = blaMka(c, d);
    b = rotr24(_mm_xor_si128(b, c));
    a = blaMka(a, b);
    d = rotr16(_mm_xor_si128(d, a));
    c = blaMka(c, d);
    b = rotr63(_mm_xor_si128(b, c));
}

// P on eight registers of two words: the column step, then the diagonal step
// by shifting rows b, c and d one, two and three words to the left.
CORVANE_TARGET void permute(V* r[8]) {
    V a0 = *r[0], a1 = *r[1], b0 = *r[2], b1 = *r[3], c0 = *r[4], c1 = *r[5], d0 = *r[6],
      d1 = *r[7];
    mix(a0, b0, c0, d0);
    mix(a1, b1, c1, d1);
    // With b0 = (4, 5) and b1 = (6, 7) this gives (5, 6) and (7, 4). Both results need both old
    // registers, hence the temporaries.
    V t0 = _mm_alignr_epi8(b1, b0, 8), t1 = _mm_alignr_epi8(b0, b1, 8);
    b0 = t0;
    b1 = t1;
    std::swap(c0, c1);
    // d turns three words left, which is one to the right: (12, 13), (14, 15) become (15, 12),
    // (13, 14). Register 0 of each row now lines up diagonals 0, 5, 10, 15 and 1, 6, 11, 12.
    t0 = _mm_alignr_epi8(d0, d1, 8);
    t1 = _mm_alignr_epi8(d1, d0, 8);
    d0 = t0;
    d1 = t1;
    mix(a0, b0, c0, d0);
    mix(a1, b1, c1, d1);
    // Turns the rows back, since the next pass expects the words in their original places.
    t0 = _mm_alignr_epi8(b0, b1, 8);
    t1 = _mm_alignr_epi8(b1, b0, 8);
    b0 = t0;
    b1 = t1;
    std::swap(c0, c1);
    t0 = _mm_alignr_epi8(d1, d0, 8);
    t1 = _mm_alignr_epi8(d0, d1, 8);
    d0 = t0;
    d1 = t1;
    *r[0] = a0, *r[1] = a1, *r[2] = b0, *r[3] = b1, *r[4] = c0, *r[5] = c1, *r[6] = d0, *r[7] = d1;
}

}  // namespace

__attribute__((target("ssse3"))) void compressSsse3(Block& out, const Block& x, const Block& y,
                                                    bool xorInto) {
    V r[64];
    V q[64];
    const auto* xs = reinterpret_cast<const V*>(x.v);
    const auto* ys = reinterpret_cast<const V*>(y.v);
    for (int i = 0; i < 64; ++i)
        q[i] = r[i] = _mm_xor_si128(_mm_load_si128(xs + i), _mm_load_si128(ys + i));
    for (int row = 0; row < 8; ++row) {
        V* at[8];
        for (int k = 0; k < 8; ++k) at[k] = &q[8 * row + k];
        permute(at);
    }
    for (int col = 0; col < 8; ++col) {
        V* at[8];
        // Registers eight apart are one row apart, so col 1 gathers words 2, 3, 18, 19 and so on.
        for (int k = 0; k < 8; ++k) at[k] = &q[col + 8 * k];
        permute(at);
    }
    auto* os = reinterpret_cast<V*>(out.v);
    for (int i = 0; i < 64; ++i) {
        V z = _mm_xor_si128(q[i], r[i]);
        // The aligned loads and stores rely on Block's 64-byte alignment.
        if (xorInto) z = _mm_xor_si128(z, _mm_load_si128(os + i));
        _mm_store_si128(os + i, z);
    }
}

}  // namespace corvane::core::argon2
#endif
